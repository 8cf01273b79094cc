#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace quorvel {

// A set of weakly held observers. An observer released elsewhere drops out by itself; adding the
// same object twice keeps one entry. There is deliberately no remove.
template <class T>
class MulticastDelegate {
public:
    void add(const std::shared_ptr<T>& observer)
    {
        if (!observer)
            return;
        prune();
        for (const auto& w : m_delegates) {
            if (!w.owner_before(observer) && !observer.owner_before(w) && w.lock().get() == observer.get())
                return;
        }
        m_delegates.push_back(observer);
    }

    // Calls f once for every live member, on the calling thread, from a snapshot taken first, so
    // an observer that adds another during the call does not disturb the walk.
    void invoke(const std::function<void(T&)>& f)
    {
        std::vector<std::shared_ptr<T>> snapshot;
        snapshot.reserve(m_delegates.size());
        for (const auto& w : m_delegates) {
            if (auto s = w.lock())
                snapshot.push_back(std::move(s));
        }
        for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
            f(**it);
    }

    std::size_t liveCount() const
    {
        return std::size_t(std::count_if(m_delegates.begin(), m_delegates.end(),
                                         [](const auto& w) { return !w.expired(); }));
    }

private:
    void prune()
    {
        m_delegates.erase(std::remove_if(m_delegates.begin(), m_delegates.end(),
                                         [](const auto& w) { return w.expired(); }),
                          m_delegates.end());
    }
    std::vector<std::weak_ptr<T>> m_delegates;
};

} // namespace quorvel
