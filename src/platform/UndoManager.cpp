#include "platform/UndoManager.h"

#include <algorithm>

namespace quorvel {

void UndoManager::registerUndo(const void* target, Action action)
{
    if (m_undoing || !action)
        return;
    if (m_groupDepth > 0 && m_groupOpen) {
        m_groups.back().push_back({target, std::move(action)});
    } else {
        m_groups.push_back({{target, std::move(action)}});
        if (m_groupDepth > 0)
            m_groupOpen = true;
        ++m_changeCount;
    }
    notify();
}

bool UndoManager::undo()
{
    if (m_groups.empty() || m_undoing)
        return false;
    std::vector<Step> group = std::move(m_groups.back());
    m_groups.pop_back();
    m_undoing = true;
    for (auto it = group.rbegin(); it != group.rend(); ++it)
        it->action();
    m_undoing = false;
    --m_changeCount;
    notify();
    return true;
}

void UndoManager::removeAllActions(const void* target)
{
    for (auto& group : m_groups) {
        group.erase(std::remove_if(group.begin(), group.end(), [&](const Step& s) { return s.target == target; }),
                    group.end());
    }
    m_groups.erase(std::remove_if(m_groups.begin(), m_groups.end(), [](const auto& g) { return g.empty(); }),
                   m_groups.end());
    notify();
}

void UndoManager::removeAllActions()
{
    m_groups.clear();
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
