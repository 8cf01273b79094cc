#include "workspace/TableCellCommands.h"

#include "document/Content.h"
#include "platform/ContentLog.h"
#include "platform/Log.h"

#include <QMetaObject>

namespace quorvel {

std::optional<TableCellCommands::Display> TableCellCommands::update()
{
    if (!index || !content || !content->project() || *index < 0 || *index >= content->project()->tiles.size())
        return std::nullopt;
    tagsList = content->allTags();
    return displayOf(content->project()->tiles.at(*index));
}

TableCellCommands::Display TableCellCommands::displayOf(const Tile& tile)
{
    Display d;
    d.starSymbol = tile.starred ? QStringLiteral("star.fill") : QStringLiteral("star");
    d.copySymbol = tile.isDone() ? QStringLiteral("checkmark") : QStringLiteral("doc.on.doc");
    d.tags = tile.tags;
    return d;
}

void TableCellCommands::segmentAction(int segment)
{
    qCInfo(lcWorkspace, "SEGMENT ACTION");
    if (!content || !index)
        return;
    const qint64 row = *index;
    switch (segment) {
    case Star:
        qCInfo(lcWorkspace, "STAR");
        content->toggleStar(row);
        break;
    case Copy:
        qCInfo(lcWorkspace, "COPY");
        content->copyTile(row);
        break;
    case Delete:
        qCInfo(lcWorkspace, "DELETE");
        content->deleteTile(row);
        break;
    case Add:
        qCInfo(lcWorkspace, "ADD");
        content->addTileAfter(row);
        break;
    case Merge: {
        qCInfo(lcWorkspace, "MERGE");
        Content* target = content;
        QMetaObject::invokeMethod(
            &m_context,
            [this, target, row] {
                if (commitPendingEdit)
                    commitPendingEdit();
                target->mergeWithPrevious(row);
            },
            Qt::QueuedConnection);
        break;
    }
    default:
        break;
    }
}

void TableCellCommands::changeTag(const std::optional<QStringList>& tokens)
{
    qCInfo(lcContent).noquote() << "TAGS" << (tokens ? tokens->join(u", ") : QStringLiteral("(none)"));
    if (!tokens || !content || !index)
        return;
    content->setTags(*index, *tokens);
    if (!tokens->isEmpty())
        content->postLastTag(tokens->constLast());
}

QStringList TableCellCommands::completions(const QString& substring) const
{
    return completionsFrom(tagsList.value_or(QStringList{}), substring);
}

QStringList TableCellCommands::completionsFrom(const QStringList& tags, const QString& substring)
{
    QStringList result{QString()};
    const QString needle = substring.toLower();
    for (const QString& tag : tags) {
        // allTags leads with the empty title; the list has its own empty entry already.
        if (!tag.isEmpty() && tag.toLower().contains(needle))
            result.append(tag);
    }
    return result;
}

} // namespace quorvel
