#pragma once

#include <functional>
#include <vector>

namespace quorvel {

// The document's undo manager. Undo steps are closures registered with a target; undoing runs
// the newest group. Steps registered while an undo runs are dropped, so an undone change cannot
// be redone. The change count tells the document whether it has unsaved edits.
class UndoManager {
public:
    using Action = std::function<void()>;

    void registerUndo(const void* target, Action action);
    bool canUndo() const { return !m_groups.empty(); }
    bool isUndoing() const { return m_undoing; }
    // Runs the newest group's steps, newest first. False when there was nothing to undo.
    bool undo();
    // Drops every step registered with this target (a window that goes away).
    void removeAllActions(const void* target);
    void removeAllActions();

    // Registrations between begin and end form one step for the user (a multi-row action).
    void beginGrouping();
    void endGrouping();

    // Unsaved-change tracking: every registration counts up, every undo counts down.
    int changeCount() const { return m_changeCount; }
    bool hasUnsavedChanges() const { return m_changeCount != m_savedChangeCount; }
    void markSaved() { m_savedChangeCount = m_changeCount; notify(); }
    // A save that wrote a copy taken at changeCount() == count: edits made while it was being
    // written still count as unsaved.
    void markSavedAt(int count) { m_savedChangeCount = count; notify(); }
    void setChangeCount(int count) { m_changeCount = count; notify(); }

    // Told after every registration, undo and save mark.
    void setOnChange(std::function<void()> callback) { m_onChange = std::move(callback); }

private:
    struct Step {
        const void* target;
        Action action;
    };
    void notify();

    std::vector<std::vector<Step>> m_groups;
    int m_groupDepth = 0;
    bool m_groupOpen = false;
    bool m_undoing = false;
    int m_changeCount = 0;
    int m_savedChangeCount = 0;
    std::function<void()> m_onChange;
};

} // namespace quorvel
