#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace quorvel {

class Content;
struct Tile;

// The logic of a row's commands cell: five segments (star, copy, delete, add after, merge with
// the previous tile), the tags token field and its completions. The cell widget owns one, sets
// index and content when the table configures the row, and calls update() when it draws.
class TableCellCommands {
public:
    enum Segment { Star = 0, Copy = 1, Delete = 2, Add = 3, Merge = 4 };

    struct Display {
        QString starSymbol; // "star.fill" or "star"
        QString copySymbol; // "checkmark" when done, "doc.on.doc" otherwise
        QStringList tags;
    };

    std::optional<qint64> index;
    Content* content = nullptr;
    std::optional<QStringList> tagsList;
    // Ends the text editing of the window, so a pending text edit is committed before a merge.
    std::function<void()> commitPendingEdit;

    // Refreshes tagsList and returns what the cell shows; none when the row is not a tile.
    std::optional<Display> update();
    // What the cell shows for a tile, without gathering the completions (cheap enough to paint
    // every row with).
    static Display displayOf(const Tile& tile);
    // The merge runs one turn of the event loop later, after the pending edit is committed.
    void segmentAction(int segment);
    // A missing value (the field held something other than tags) changes nothing.
    void changeTag(const std::optional<QStringList>& tokens);
    QStringList completions(const QString& substring) const;
    // An empty entry (so a token field does not complete on its own), then every tag of `tags`
    // that contains the substring, ignoring case, in the order of `tags`.
    static QStringList completionsFrom(const QStringList& tags, const QString& substring);

private:
    // Deferred work dies with the cell.
    QObject m_context;
};

} // namespace quorvel
