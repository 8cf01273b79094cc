#include "platform/NotificationCenter.h"

#include <algorithm>

namespace quorvel {

NotificationCenter& NotificationCenter::defaultCenter()
{
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(const void* owner, const QString& name, Handler handler)
{
    std::lock_guard lock(m_mutex);
    m_entries.push_back({owner, name, std::make_shared<Handler>(std::move(handler))});
}

void NotificationCenter::removeObserver(const void* owner)
{
    std::lock_guard lock(m_mutex);
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.owner == owner; }),
                    m_entries.end());
}

void NotificationCenter::post(const QString& name, const QVariantHash& userInfo)
{
    std::vector<std::shared_ptr<Handler>> handlers;
    {
        std::lock_guard lock(m_mutex);
        for (const Entry& e : m_entries) {
            if (e.name == name)
                handlers.push_back(e.handler);
        }
    }
    // Called outside the lock so that a handler may add or remove observers.
    for (const auto& h : handlers)
        (*h)(userInfo);
}

} // namespace quorvel
