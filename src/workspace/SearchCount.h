#pragma once

#include <QList>
#include <QString>

namespace quorvel {

// What the search field says beside its text: "3 of 17" when the selection's first row is the
// third match, "17 matches" when the selection is elsewhere, "No match" when the search found
// nothing, and nothing at all while there is no search. A silent field after a search left the
// user unsure whether it had run.
QString searchCountText(bool searching, const QList<qint64>& matches, const QList<qint64>& selection);

} // namespace quorvel
