#pragma once

// Views for the board's logic that keep what the window would show: each column's header and
// selection, the detail area, and the table calls, one line each.

#include "support/RecordingPlayerView.h"
#include "workspace/KanbanColumnView.h"
#include "workspace/KanbanView.h"

#include <QStringList>

#include <deque>

namespace quorvel::test {

class RecordingColumnView final : public KanbanColumnView {
public:
    QString title;
    qint64 count = -1;
    qint64 selected = -1;
    int deselections = 0;
    QList<qint64> shownAtReload;
    // "reload", "hide 3", "show 3", "rows 2-2", "insert 4,5", "remove 1".
    QStringList calls;

    void setHeader(const QString& t, qint64 c) override
    {
        title = t;
        count = c;
    }
    void reloadTable(const QList<qint64>& shown) override
    {
        shownAtReload = shown;
        calls << QStringLiteral("reload");
    }
    void setRowHidden(qint64 row, bool hidden) override
    {
        calls << QStringLiteral("%1 %2").arg(hidden ? u"hide" : u"show").arg(row);
    }
    void reloadRows(qint64 first, qint64 last) override { calls << QStringLiteral("rows %1-%2").arg(first).arg(last); }
    void insertRows(const QList<qint64>& rows) override { calls << QStringLiteral("insert ") + join(rows); }
    void removeRows(const QList<qint64>& rows) override { calls << QStringLiteral("remove ") + join(rows); }
    qint64 selectedRow() const override { return selected; }
    void deselectAll() override
    {
        selected = -1;
        ++deselections;
    }

    static QString join(const QList<qint64>& rows)
    {
        QStringList parts;
        for (qint64 r : rows)
            parts << QString::number(r);
        return parts.join(u',');
    }
};

class RecordingKanbanView final : public KanbanView {
public:
    // Stable addresses: the logic keeps references to the column views.
    std::deque<RecordingColumnView> columns;
    QString interviewLabel = QStringLiteral("unset");
    QString notes = QStringLiteral("unset");
    QString starSymbol;
    QStringList tags{QStringLiteral("unset")};
    bool tileControls = true;
    RecordingPlayerView player;

    void removeColumns() override { columns.clear(); }
    KanbanColumnView& addColumn() override { return columns.emplace_back(); }
    void setInterviewLabel(const QString& t) override { interviewLabel = t; }
    void setNotes(const QString& n) override { notes = n; }
    void setStarSymbol(const QString& s) override { starSymbol = s; }
    void setTags(const QStringList& t) override { tags = t; }
    void setTileControlsEnabled(bool e) override { tileControls = e; }
    PlayerView& playerView() override { return player; }

    QStringList titles() const
    {
        QStringList out;
        for (const auto& c : columns)
            out << c.title;
        return out;
    }
};

} // namespace quorvel::test
