#pragma once

#include "document/Content.h"
#include "document/Project.h"
#include "workspace/PrefViewView.h"

#include <QCoreApplication>
#include <QHash>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class Content;

// The project editor's form: the project's client, name and phase; each interview's name,
// comment, date and category; categories and tags renamed or removed across the project;
// interviews deleted. The rules of those changes are Content's; this class says which control
// calls which operation and what the form shows. Create it with std::make_shared: its undo
// steps hold it weakly.
//
// The form is refreshed from the project after its own deletions, category and tag actions, and
// when the project is put back by an undo step, never while it is merely redrawn: text the user
// has typed and not yet committed stays in its field.
class PrefView final : public std::enable_shared_from_this<PrefView> {
    Q_DECLARE_TR_FUNCTIONS(PrefView)

public:
    using Field = PrefViewView::Field;
    using Popup = PrefViewView::Popup;

    explicit PrefView(PrefViewView& view);
    ~PrefView();
    PrefView(const PrefView&) = delete;
    PrefView& operator=(const PrefView&) = delete;

    void setContent(Content* content) { m_content = content; }
    Content* content() const { return m_content; }
    // Told after an undo step of the editor put a whole project back, also once the editor has
    // closed: the document window shows the project again.
    void setProjectReplaced(std::function<void()> replaced) { m_projectReplaced = std::move(replaced); }
    // The document window's own action for one project field; without one the editor stores the
    // three fields together (createNewAction).
    void setProjectFieldAction(std::function<void(Field, const QString&)> action) { m_projectFieldAction = std::move(action); }

    // Every control from the project.
    void refreshEditor();
    // Shows interview i: name, comment, date, and its category among the project's.
    void loadInterview(qsizetype i);

    // ---- Actions.
    void createNewAction();             // client, name and phase from the three fields
    void projectFieldEdited(Field field); // one project field, committed on its own
    void reloadPopInter();
    void changeInterAction();
    void changeInterNameAction();
    void deleteInterAction();
    // The selected interview's speakers, each change one undo step. A rename to an empty name
    // puts the old one back; removing asks first and takes the speaker from its tiles.
    void renameSpeakerAction(qsizetype position, const QString& name);
    void addSpeakerAction();
    void removeSpeakerAction();
    void reloadPopCat();
    void reloadPopTag();
    void changeCatAction();
    void deleteCatAction();
    void changeTagAction();
    void deleteTagAction();

private:
    std::optional<qsizetype> selectedInterview() const;
    // The selected interview's speakers again, with the one at `select` selected.
    void showSpeakers(qsizetype interview, std::optional<qsizetype> select = std::nullopt);
    // The chosen category or tag; the empty first entry stands for none.
    std::optional<QString> chosenName(Popup popup) const;
    // Runs a removal that asks first and registers its own undo step (named for the Edit menu,
    // reloading the editor and the window when it runs); shows the project when it was confirmed.
    bool removeWithUndo(const QString& actionName, const std::function<bool(const Content::RemovalUndo&)>& remove);
    QList<InterviewItem> interviewItems(const Project& project);

    PrefViewView& m_view;
    Content* m_content = nullptr;
    std::function<void()> m_projectReplaced;
    std::function<void(Field, const QString&)> m_projectFieldAction;
    // Probed once per interview and audio: the audio of an interview never changes.
    QHash<QPair<qint64, qsizetype>, std::optional<double>> m_durations;
};

} // namespace quorvel
