#pragma once

#include "workspace/PrefViewView.h"

#include <QDateTime>
#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QScrollArea;

namespace quorvel {

class Content;
class InterviewList;
class PrefView;
class PrefViewController;

// The project editor: one scrolling form with the project's client, name and phase; the
// interviews, each with its details and speakers; the categories; the tags. A thin Qt view over
// PrefViewController. Every field commits on Return and when it loses focus; the form is filled
// again after the editor's own changes and undo steps, never merely because it is drawn.
//
//   auto* editor = new ProjectEditorDialog(content, hooks, window);
//   editor->setEditActions({window->undoAction()});
//   editor->open();
//
// "Done", Escape and the close box all leave through saveAndExit. It deletes itself when closed.
class ProjectEditorDialog final : public QDialog, public PrefViewView {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void(bool)> closed;          // the callback of saveAndExit
        std::function<void()> projectReplaced;     // an undo step put a whole project back
        std::function<void(Field, const QString&)> projectField; // the document window's field actions
    };

    ProjectEditorDialog(Content* content, Hooks hooks, QWidget* parent = nullptr);
    ~ProjectEditorDialog() override;

    // The document window's Undo (and Redo), offered in the editor's Edit menu and by their
    // shortcuts while the editor is active.
    void setEditActions(const QList<QAction*>& actions);

    PrefViewController& controller() const { return *m_controller; }
    QLineEdit* field(Field which) const;
    QComboBox* popup(Popup which) const; // the three pop-ups; not the interview list
    InterviewList* interviewList() const { return m_interviews; }
    QDateTimeEdit* datePicker() const { return m_datePicker; }
    QPushButton* deleteInterviewButton() const { return m_deleteInterview; }
    QListWidget* speakerList() const { return m_speakers; }
    QPushButton* addSpeakerButton() const { return m_addSpeaker; }
    QPushButton* removeSpeakerButton() const { return m_removeSpeaker; }
    QPushButton* deleteCategoryButton() const { return m_deleteCategory; }
    QPushButton* deleteTagButton() const { return m_deleteTag; }
    QPushButton* doneButton() const { return m_done; }
    QMenu* editMenu() const { return m_editMenu; }

    void reject() override;

    // PrefViewView
    void setFieldText(Field field, const QString& text) override;
    QString fieldText(Field field) const override;
    void setPopupItems(Popup popup, const QStringList& titles) override;
    void setInterviewItems(const QList<InterviewItem>& items) override;
    std::optional<qsizetype> selectedIndex(Popup popup) const override;
    std::optional<QString> selectedTitle(Popup popup) const override;
    void selectIndex(Popup popup, qsizetype index) override;
    void setSpeakerItems(const QList<Speaker>& speakers) override;
    std::optional<qsizetype> selectedSpeaker() const override;
    void selectSpeaker(qsizetype index) override;
    void setInterviewDate(const Date& date) override;
    Date interviewDate() const override;
    void closeEditor() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    QWidget* buildProjectSection();
    QWidget* buildInterviewSection();
    // The selected interview's speakers: the list, renamed in place, and its two buttons.
    QLayout* buildSpeakerRows(QWidget* box);
    // The categories (or tags) section: a pop-up, the new name, the delete button.
    QWidget* buildRenameSection(bool categories, QComboBox*& pop, QLineEdit*& name, QPushButton*& remove);
    // Commits the field when the user changed it since it was last filled.
    void commitOnEdit(QLineEdit* edit, std::function<void()> commit);
    void commitPendingEdits();
    void updateSectionStates();
    PrefView& form() const;

    std::unique_ptr<PrefViewController> m_controller;
    bool m_closing = false;
    bool m_filling = false;
    Date m_givenDate;
    QDateTime m_givenDateShown;
    std::vector<std::pair<QLineEdit*, std::function<void()>>> m_commits;

    QMenu* m_editMenu = nullptr;
    QScrollArea* m_scroll = nullptr;
    QLineEdit* m_client = nullptr;
    QLineEdit* m_projectName = nullptr;
    QLineEdit* m_phase = nullptr;
    InterviewList* m_interviews = nullptr;
    QLineEdit* m_interName = nullptr;
    QLineEdit* m_interComment = nullptr;
    QDateTimeEdit* m_datePicker = nullptr;
    QComboBox* m_interCat = nullptr;
    QPushButton* m_deleteInterview = nullptr;
    QListWidget* m_speakers = nullptr;
    QPushButton* m_addSpeaker = nullptr;
    QPushButton* m_removeSpeaker = nullptr;
    QComboBox* m_catPop = nullptr;
    QLineEdit* m_catName = nullptr;
    QPushButton* m_deleteCategory = nullptr;
    QComboBox* m_tagPop = nullptr;
    QLineEdit* m_tagName = nullptr;
    QPushButton* m_deleteTag = nullptr;
    QPushButton* m_done = nullptr;
};

} // namespace quorvel
