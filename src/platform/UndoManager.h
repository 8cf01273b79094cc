#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace quorvel {

// The document's undo manager. Every step is registered as a pair: the closure that takes the
// change back and the closure that makes it again. Undoing runs the newest group's undo closures
// (newest first) and moves the group to the redo stack; redoing runs its redo closures (oldest
// first) and moves it back. The closures themselves register nothing: registrations while an undo
// or a redo runs are dropped. A new change clears the redo stack.
class UndoManager {
public:
    using Action = std::function<void()>;

    // A step without a redo closure takes its group's redo, and every older one, with it when it
    // is undone: what it undid cannot be made again.
    void registerUndo(const void* target, Action undo, Action redo);
    // Names the newest group for the user ("tags", "merge"); the Edit menu and the window's
    // messages show it, so a new name is told like a change. Ignored while an undo or a redo runs.
    void setActionName(const QString& name);

    bool canUndo() const { return !m_undoStack.empty(); }
    bool canRedo() const { return !m_redoStack.empty(); }
    bool isUndoing() const { return m_running == Running::Undo; }
    bool isRedoing() const { return m_running == Running::Redo; }
    // Undo or redo runs now: observers told of a change are seeing a step taken back or made again.
    bool isReplaying() const { return m_running != Running::None; }
    QString undoActionName() const;
    QString redoActionName() const;
    // The name of the group an undo or a redo is running now.
    QString replayingActionName() const { return m_replayingName; }
    std::size_t undoCount() const { return m_undoStack.size(); }
    std::size_t redoCount() const { return m_redoStack.size(); }

    // Runs the newest group's undo closures, newest first. False when there was nothing to undo.
    bool undo();
    // Runs the most recently undone group's redo closures, oldest first. False when there is
    // nothing to redo.
    bool redo();
    // Drops every step registered with this target (a window that goes away).
    void removeAllActions(const void* target);
    void removeAllActions();

    // Registrations between begin and end form one step for the user (a multi-row action).
    void beginGrouping();
    void endGrouping();

    // Unsaved-change tracking. The state mark names the state the undo stack has reached: it is
    // the same whenever undo and redo come back to that state, and never repeats for a state
    // reached by another change (undoing past a save and then changing something).
    int stateMark() const { return m_undoStack.empty() ? 0 : m_undoStack.back().serial; }
    bool hasUnsavedChanges() const { return stateMark() != m_savedMark; }
    void markSaved() { m_savedMark = stateMark(); notify(); }
    // A save that wrote a copy taken at stateMark() == mark: edits made while it was being
    // written still count as unsaved.
    void markSavedAt(int mark) { m_savedMark = mark; notify(); }

    // Told after every registration, undo, redo and save mark.
    void setOnChange(std::function<void()> callback) { m_onChange = std::move(callback); }

private:
    struct Step {
        const void* target;
        Action undo;
        Action redo;
    };
    struct Group {
        int serial = 0;
        QString name;
        std::vector<Step> steps;
    };
    enum class Running { None, Undo, Redo };
    void notify();
    static void dropTarget(std::vector<Group>& stack, const void* target);

    std::vector<Group> m_undoStack;
    std::vector<Group> m_redoStack;
    int m_groupDepth = 0;
    bool m_groupOpen = false;
    Running m_running = Running::None;
    QString m_replayingName;
    int m_nextSerial = 1;
    int m_savedMark = 0;
    std::function<void()> m_onChange;
};

} // namespace quorvel
