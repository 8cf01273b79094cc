#pragma once

#include <QStringList>

namespace quorvel {

// A save or an export killed before its rename leaves its unfinished file beside the target,
// as large as the project and holding participants' recordings. The next writer into that
// folder removes it; so that one left where nothing is written again does not stay for ever,
// the application remembers the folders it exports into, and at its start looks there, in the
// folders of its recent projects and in the Documents folder its file panels open on.
namespace leftovers {

// Remembers the folder an export writes into, newest first (a few dozen at most).
void noteExportFolder(const QString& folder);
QStringList exportFolders();

// Removes, in each folder, the unfinished files of writers that are gone (a live writer's file
// stays). Returns how many went.
int sweep(const QStringList& folders);

} // namespace leftovers

} // namespace quorvel
