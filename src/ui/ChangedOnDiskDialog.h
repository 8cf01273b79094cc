#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace quorvel {

// What to do when the file of an open document was changed by another program since the
// document read it (or last saved it).
enum class ChangedOnDiskChoice {
    Merge,         // theirs with this version's own changes made on it, saved in place
    KeepMine,      // save this version over theirs
    ReloadTheirs,  // open theirs; this version's unsaved changes go to a copy beside it
    SaveElsewhere, // save this version in another file; theirs stays
    Cancel,        // decide later: nothing is saved in place until then
};

// Asks the user in a modal message box. `unreadable` names the interviews whose recordings the
// changed file no longer holds (it was shortened in place): then neither merging nor saving over
// theirs is offered, and saving elsewhere keeps the texts and tiles.
ChangedOnDiskChoice askAboutChangedFile(const QString& displayName, const QStringList& unreadable, QWidget* parent);

} // namespace quorvel
