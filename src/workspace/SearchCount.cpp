#include "workspace/SearchCount.h"

#include <algorithm>

namespace quorvel {

QString searchCountText(bool searching, const QList<qint64>& matches, const QList<qint64>& selection)
{
    if (!searching)
        return {};
    if (matches.isEmpty())
        return QStringLiteral("No match");
    if (!selection.isEmpty()) {
        // The matches are ascending, as the search leaves them.
        const auto it = std::lower_bound(matches.cbegin(), matches.cend(), selection.first());
        if (it != matches.cend() && *it == selection.first())
            return QStringLiteral("%1 of %2").arg(it - matches.cbegin() + 1).arg(matches.size());
    }
    return matches.size() == 1 ? QStringLiteral("1 match") : QStringLiteral("%1 matches").arg(matches.size());
}

} // namespace quorvel
