#pragma once

#include "document/Content.h"
#include "workspace/ViewControllerView.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;
class QToolButton;

namespace quorvel {

// The document window's filter bar: the interview, category, tag and speaker pop-ups, the star and notes
// toggles, the three-state done button and the count of shown tiles. It says when a choice
// changed; what the filter does is the window logic's.
class FilterBar final : public QWidget {
    Q_OBJECT
public:
    using Popup = ViewControllerView::Popup;

    explicit FilterBar(QWidget* parent = nullptr);

    QComboBox* popup(Popup which) const;
    QComboBox* speakerPopup() const { return m_popSpeakers; }
    QToolButton* starButton() const { return m_btnStar; }
    QToolButton* notesButton() const { return m_btnNotes; }
    QToolButton* doneButton() const { return m_btnCheck; }
    QLabel* countLabel() const { return m_countLbl; }

    // The first title of each list is the empty "no filter" item, shown in words.
    void setPopupTitles(Popup which, const QStringList& titles);
    std::optional<QString> selectedPopupTitle(Popup which) const;
    void selectPopupTitle(Popup which, const QString& title);
    // "All speakers", then each entry with its count: "Anne (12)", "No speaker (3)".
    void setSpeakerEntries(const QList<Content::SpeakerCount>& entries);
    // None while "All speakers" (or nothing) is chosen.
    std::optional<Content::SpeakerChoice> selectedSpeaker() const;
    // None chooses "All speakers"; a choice no entry has chooses nothing.
    void selectSpeaker(const std::optional<Content::SpeakerChoice>& choice);
    bool isStarFilterOn() const;
    bool isNotesFilterOn() const;
    void setDoneButtonSymbol(const QString& symbolName);
    void setCountLabel(const QString& text);

signals:
    // A pop-up choice or a toggle changed.
    void filterChanged();
    void doneButtonClicked();

private:
    QComboBox* m_popInterviews = nullptr;
    QComboBox* m_popCategories = nullptr;
    QComboBox* m_popTags = nullptr;
    QComboBox* m_popSpeakers = nullptr;
    QToolButton* m_btnStar = nullptr;
    QToolButton* m_btnNotes = nullptr;
    QToolButton* m_btnCheck = nullptr;
    QLabel* m_countLbl = nullptr;
};

} // namespace quorvel
