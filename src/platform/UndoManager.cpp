#include "platform/UndoManager.h"

#include <algorithm>

namespace quorvel {

void UndoManager::registerUndo(const void* target, Action undo, Action redo)
{
    if (m_running != Running::None || !undo)
        return;
    if (m_groupDepth > 0 && m_groupOpen) {
        m_undoStack.back().steps.push_back({target, std::move(undo), std::move(redo)});
    } else {
        Group group;
        group.serial = m_nextSerial++;
        group.steps.push_back({target, std::move(undo), std::move(redo)});
        m_undoStack.push_back(std::move(group));
        if (m_groupDepth > 0)
            m_groupOpen = true;
    }
    // What was undone cannot be made again on top of another change.
    m_redoStack.clear();
    notify();
}

void UndoManager::setActionName(const QString& name)
{
    if (m_running != Running::None || m_undoStack.empty() || m_undoStack.back().name == name)
        return;
    m_undoStack.back().name = name;
    // The step was announced unnamed a moment ago: the Edit menu reads the name now.
    notify();
}

QString UndoManager::undoActionName() const
{
    return m_undoStack.empty() ? QString() : m_undoStack.back().name;
}

QString UndoManager::redoActionName() const
{
    return m_redoStack.empty() ? QString() : m_redoStack.back().name;
}

bool UndoManager::undo()
{
    if (m_undoStack.empty() || m_running != Running::None)
        return false;
    Group group = std::move(m_undoStack.back());
    m_undoStack.pop_back();
    m_running = Running::Undo;
    m_replayingName = group.name;
    for (auto it = group.steps.rbegin(); it != group.steps.rend(); ++it)
        it->undo();
    m_running = Running::None;
    m_replayingName.clear();
    const bool redoable = std::all_of(group.steps.cbegin(), group.steps.cend(), [](const Step& s) { return bool(s.redo); });
    if (redoable)
        m_redoStack.push_back(std::move(group));
    else
        m_redoStack.clear();
    notify();
    return true;
}

bool UndoManager::redo()
{
    if (m_redoStack.empty() || m_running != Running::None)
        return false;
    Group group = std::move(m_redoStack.back());
    m_redoStack.pop_back();
    m_running = Running::Redo;
    m_replayingName = group.name;
    for (const Step& step : group.steps)
        step.redo();
    m_running = Running::None;
    m_replayingName.clear();
    m_undoStack.push_back(std::move(group));
    notify();
    return true;
}

void UndoManager::dropTarget(std::vector<Group>& stack, const void* target)
{
    for (Group& group : stack) {
        group.steps.erase(std::remove_if(group.steps.begin(), group.steps.end(),
                                         [&](const Step& s) { return s.target == target; }),
                          group.steps.end());
    }
    stack.erase(std::remove_if(stack.begin(), stack.end(), [](const Group& g) { return g.steps.empty(); }), stack.end());
}

void UndoManager::removeAllActions(const void* target)
{
    // Dropping steps changes no project: what was saved stays saved, what was not stays not.
    const bool clean = !hasUnsavedChanges();
    dropTarget(m_undoStack, target);
    dropTarget(m_redoStack, target);
    m_savedMark = clean ? stateMark() : -1;
    notify();
}

void UndoManager::removeAllActions()
{
    const bool clean = !hasUnsavedChanges();
    m_undoStack.clear();
    m_redoStack.clear();
    m_savedMark = clean ? stateMark() : -1;
    notify();
}

void UndoManager::beginGrouping()
{
    if (m_groupDepth++ == 0)
        m_groupOpen = false;
}

void UndoManager::endGrouping()
{
    if (m_groupDepth > 0 && --m_groupDepth == 0)
        m_groupOpen = false;
}

void UndoManager::notify()
{
    if (m_onChange)
        m_onChange();
}

} // namespace quorvel
