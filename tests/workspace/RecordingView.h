#pragma once

// A view for the document window's logic that keeps the state the window would show and records
// the table calls, so tests read what a user would see.

#include "support/RecordingPlayerView.h"
#include "workspace/ViewControllerView.h"

#include <QHash>
#include <QStringList>

#include <map>
#include <vector>

namespace quorvel::test {

class RecordingView final : public ViewControllerView {
public:
    // Shown state.
    bool filterBar = true, newFileArea = true, progressBar = true, activity = true;
    bool overlay = true, loopIndicator = true;
    int loopIndicatorShows = 0;
    double progress = -1;
    QString doneSymbol, countLabel, search, searchCount, progressText;
    bool starOn = false, notesOn = false;
    std::map<Popup, QStringList> titles;
    std::map<Popup, std::optional<QString>> selected;
    QList<qint64> selection;
    // Table calls, one line each, e.g. "reload", "remove 3,4", "rows 2-9 c7", "list 1,5 c3".
    QStringList calls;
    std::vector<QList<qint64>> insertedRows;
    int commits = 0;
    QStringList statusMessages;
    std::vector<qint64> centred;
    RecordingPlayerView player;
    bool editing = false;

    void setFilterBarVisible(bool v) override { filterBar = v; }
    void setNewFileAreaVisible(bool v) override { newFileArea = v; }
    PlayerView& playerView() override { return player; }
    bool isEditing() const override { return editing; }
    void setProgressBarVisible(bool v) override { progressBar = v; }
    void setProgressValue(double v) override { progress = v; }
    void setProgressText(const QString& t) override { progressText = t; }
    void setActivityVisible(bool v) override { activity = v; }
    void setRetranscribeOverlayVisible(bool v) override { overlay = v; }
    void showSearchLoopIndicator() override
    {
        loopIndicator = true;
        ++loopIndicatorShows;
    }
    void setSearchLoopIndicatorVisible(bool v) override { loopIndicator = v; }
    void showStatusMessage(const QString& text) override { statusMessages << text; }
    // The bar of an interview left without a transcript: empty when hidden.
    QString pendingBar;
    bool pendingCanTranscribe = false;
    void setPendingInterviewBar(const QString& text, bool canTranscribe) override
    {
        pendingBar = text;
        pendingCanTranscribe = canTranscribe;
    }
    bool running = false; // the window's transcription-running state
    bool stopping = false;
    void setTranscriptionRunning(bool r) override { running = r; }
    void setTranscriptionStopping(bool s) override { stopping = s; }

    void setPopupTitles(Popup p, const QStringList& t) override
    {
        titles[p] = t;
        selected[p] = t.isEmpty() ? std::nullopt : std::optional<QString>(t.first());
    }
    std::optional<QString> selectedPopupTitle(Popup p) const override
    {
        auto it = selected.find(p);
        return it == selected.end() ? std::nullopt : it->second;
    }
    void selectPopupTitle(Popup p, const QString& t) override
    {
        if (titles[p].contains(t))
            selected[p] = t;
    }
    bool isStarFilterOn() const override { return starOn; }
    bool isNotesFilterOn() const override { return notesOn; }
    void setDoneButtonSymbol(const QString& s) override { doneSymbol = s; }
    void setCountLabel(const QString& t) override { countLabel = t; }
    QString searchText() const override { return search; }
    void setSearchCount(const QString& t) override { searchCount = t; }

    void reloadTable() override { calls << QStringLiteral("reload"); }
    void hiddenRowsChanged() override { calls << QStringLiteral("hidden"); }
    void reloadRows(qint64 first, qint64 last, int columns) override
    {
        calls << QStringLiteral("rows %1-%2 c%3").arg(first).arg(last).arg(columns);
    }
    void reloadRowList(const QList<qint64>& rows, int columns) override
    {
        calls << QStringLiteral("list %1 c%2").arg(join(rows)).arg(columns);
    }
    void insertRows(const QList<qint64>& rows, bool fade) override
    {
        insertedRows.push_back(rows);
        calls << QStringLiteral("insert %1%2").arg(join(rows), fade ? QStringLiteral(" fade") : QString());
    }
    void removeRows(const QList<qint64>& rows) override { calls << QStringLiteral("remove %1").arg(join(rows)); }
    QList<qint64> selectedRows() const override { return selection; }
    void selectRows(const QList<qint64>& rows) override { selection = rows; }
    void selectAndCenterRow(qint64 row, bool) override
    {
        selection = {row};
        centred.push_back(row);
    }
    void scrollRowToVisible(qint64) override {}
    void commitPendingEdit() override { ++commits; }

    static QString join(const QList<qint64>& rows)
    {
        QStringList parts;
        for (qint64 r : rows)
            parts << QString::number(r);
        return parts.join(u',');
    }
};

} // namespace quorvel::test
