#pragma once

#include "document/Date.h"
#include "document/Interview.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorvel {

// One interview as the editor lists it: its name, and what a researcher wants to know about
// the work on it.
struct InterviewItem {
    QString name;
    std::optional<double> durationSeconds; // none: no audio (a Word import) or none that decodes
    qint64 tiles = 0;
    qint64 doneTiles = 0;
    friend bool operator==(const InterviewItem&, const InterviewItem&) = default;
};

// What the project editor's logic needs from its widgets. Setting a field's text shows a stored
// value: it is not an edit of the user's and commits nothing. Filling a pop-up replaces its items
// and selects the first (nothing when there is none); selecting in code triggers no action.
class PrefViewView {
public:
    enum class Field {
        Client,            // projTxtClient
        ProjectName,       // projTxtName
        Phase,             // projTxtPhase
        InterviewName,     // interName
        InterviewComment,  // interComment
        InterviewCategory, // the text of interCat, chosen or typed
        CategoryName,      // catName
        TagName,           // tagName
    };
    enum class Popup {
        Interviews,        // interPop
        InterviewCategory, // interCat
        Categories,        // catPop
        Tags,              // tagPop
    };

    virtual ~PrefViewView() = default;

    virtual void setFieldText(Field field, const QString& text) = 0;
    virtual QString fieldText(Field field) const = 0;

    virtual void setPopupItems(Popup popup, const QStringList& titles) = 0;
    // The interviews pop-up with what each row shows beside the name.
    virtual void setInterviewItems(const QList<InterviewItem>& items) = 0;
    virtual std::optional<qsizetype> selectedIndex(Popup popup) const = 0;
    virtual std::optional<QString> selectedTitle(Popup popup) const = 0;
    virtual void selectIndex(Popup popup, qsizetype index) = 0;

    // The selected interview's speakers, in order, each renamed in place. Filling the list selects
    // nothing; selecting in code triggers no action.
    virtual void setSpeakerItems(const QList<Speaker>& speakers) = 0;
    virtual std::optional<qsizetype> selectedSpeaker() const = 0;
    virtual void selectSpeaker(qsizetype index) = 0;

    // interDate. An untouched picker gives back exactly the date it was given.
    virtual void setInterviewDate(const Date& date) = 0;
    virtual Date interviewDate() const = 0;

    // Dismisses the editor.
    virtual void closeEditor() = 0;
};

} // namespace quorvel
