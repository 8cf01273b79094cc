#include "workspace/SearchCount.h"

#include <QCoreApplication>

#include <algorithm>

namespace quorvel {

QString searchCountText(bool searching, const QList<qint64>& matches, const QList<qint64>& selection)
{
    if (!searching)
        return {};
    if (matches.isEmpty())
        return QCoreApplication::translate("SearchCount", "No match");
    if (!selection.isEmpty()) {
        // The matches are ascending, as the search leaves them.
        const auto it = std::lower_bound(matches.cbegin(), matches.cend(), selection.first());
        if (it != matches.cend() && *it == selection.first())
            return QCoreApplication::translate("SearchCount", "%L1 of %L2")
                .arg(it - matches.cbegin() + 1)
                .arg(matches.size());
    }
    return QCoreApplication::translate("SearchCount", "%Ln match(es)", nullptr, int(matches.size()));
}

} // namespace quorvel
