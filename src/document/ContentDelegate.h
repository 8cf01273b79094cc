#pragma once

#include <QList>
#include <QString>

namespace quorvel {

// Observers of a Content: told synchronously, on the main thread, after the project was written
// back, which tile indexes left, arrived or changed.
class ContentDelegate {
public:
    virtual ~ContentDelegate() = default;
    // Indexes as they were before the change, ascending. keepFirst: the first index did not leave
    // and now holds the merged result. selectPrevious: select the tile before the first index.
    virtual void tilesRemoved(const QList<qint64>& indexes, bool keepFirst, bool selectPrevious) = 0;
    // Indexes in the new list, ascending.
    virtual void tilesInserted(const QList<qint64>& indexes) = 0;
    virtual void tilesUpdated(const QList<qint64>& indexes) = 0;
    // A tag was posted as the document's last tag (Content::lastTag): the last one a row's tag
    // field stored, or one chosen by name for the selection. Told on every post, the same tag
    // again too.
    virtual void lastTagPosted(const QString& /*tag*/) {}
};

} // namespace quorvel
