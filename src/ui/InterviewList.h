#pragma once

#include "workspace/PrefViewView.h"

#include <QTreeWidget>

namespace quorvel {

// The project editor's list of interviews: one row each, in project order, with the length of
// its audio, its tiles and how many of them are done. The current row is the chosen interview.
class InterviewList final : public QTreeWidget {
    Q_OBJECT
public:
    enum Column { NameColumn, DurationColumn, TilesColumn, DoneColumn };

    explicit InterviewList(QWidget* parent = nullptr);

    // Replaces the rows and makes the first current; no signal of the user's.
    void setItems(const QList<InterviewItem>& items);
    std::optional<qsizetype> selectedIndex() const;
    void selectIndex(qsizetype index); // no signal of the user's either

    // "1:02:05", "12:05"; "—" without audio.
    static QString durationText(std::optional<double> seconds);

    QSize sizeHint() const override;

signals:
    // The user chose another interview, with the mouse or the keys; -1 when none is left chosen.
    void interviewChosen(int row);

private:
    bool m_filling = false;
};

} // namespace quorvel
