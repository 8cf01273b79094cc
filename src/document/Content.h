#pragma once

#include "document/ContentDelegate.h"
#include "document/MulticastDelegate.h"
#include "document/Project.h"

#include <functional>
#include <optional>

namespace quorvel {

class Preferences;
class UndoManager;

// The in-memory holder of one document's project. Every window of the document reads the
// project from here and changes it through here. Not thread-safe: main thread only.
//
// Every changing operation follows one pattern:
//   1. read the project and check the arguments;
//   2. keep what the undo step needs;
//   3. register the undo step (before the write) — no undo manager means no change at all;
//   4. write the whole changed project back;
//   5. tell the observers.
// Undo steps write back what was kept and notify, registering nothing themselves.
class Content {
public:
    explicit Content(std::optional<Project> project = std::nullopt);

    // A copy; cheap, since the lists inside share their data until written.
    const std::optional<Project>& project() const { return m_project; }
    void setProject(std::optional<Project> project) { m_project = std::move(project); }

    MulticastDelegate<ContentDelegate>& delegates() { return m_delegates; }

    UndoManager* undoManager() const { return m_undoManager; }
    void setUndoManager(UndoManager* undoManager) { m_undoManager = undoManager; }

    Preferences& defaults() const { return *m_defaults; }
    void setDefaults(Preferences& defaults) { m_defaults = &defaults; }

    // Tile indexes hidden by the last filter run; never saved.
    QList<qint64> filteredIndexes;

    // Step 3 of the pattern: false (and nothing registered) without an undo manager.
    bool registerUndo(std::function<void()> step);
    // Step 5: every live observer, on this thread.
    void notify(const std::function<void(ContentDelegate&)>& call) { m_delegates.invoke(call); }

private:
    MulticastDelegate<ContentDelegate> m_delegates;
    UndoManager* m_undoManager = nullptr;
    Preferences* m_defaults;
    std::optional<Project> m_project;
};

} // namespace quorvel
