#include "export/ExportScope.h"

namespace quorvel {

ExportScope ExportScope::shownTiles(qsizetype tileCount, const QList<qint64>& hidden)
{
    // The hidden list is kept ascending, but nothing is lost by not relying on it.
    QList<bool> isHidden(tileCount, false);
    for (qint64 index : hidden) {
        if (index >= 0 && index < tileCount)
            isHidden[index] = true;
    }
    QList<qint64> shown;
    shown.reserve(tileCount);
    for (qsizetype i = 0; i < tileCount; ++i) {
        if (!isHidden.at(i))
            shown << i;
    }
    return {.tileIndexes = std::move(shown)};
}

} // namespace quorvel
