/*
 * Process-wide list of tag handlers, each keyed by an owner and a document. post calls only the
 * handlers registered for that document, passing them the tag.
 */
#include "workspace/LastTagChannel.h"

#include <algorithm>

namespace quorvel {

LastTagChannel& LastTagChannel::instance()
{
    // A function-local static is created once, on first use, and that creation is thread-safe.
    static LastTagChannel channel;
    return channel;
}

void LastTagChannel::addObserver(const void* owner, const Content* document, Handler handler)
{
    std::lock_guard lock(m_mutex);
    // The handler is boxed in a shared_ptr so the copies taken by post stay valid if the entry is
    // erased while they run.
    m_entries.push_back({owner, document, std::make_shared<Handler>(std::move(handler))});
}

void LastTagChannel::removeObserver(const void* owner)
{
    std::lock_guard lock(m_mutex);
    // Removes every entry of this owner, whichever document it listens to.
    std::erase_if(m_entries, [owner](const Entry& e) { return e.owner == owner; });
}

void LastTagChannel::post(const Content* document, const QString& tag)
{
    // A null document reaches no one.
    if (!document)
        return;
    // Handlers run outside the lock, so that one may add or remove observers.
    std::vector<std::shared_ptr<Handler>> handlers;
    {
        std::lock_guard lock(m_mutex);
        for (const Entry& e : m_entries) {
            if (e.document == document)
                handlers.push_back(e.handler);
        }
    }
    for (const auto& h : handlers)
        (*h)(tag);
}

} // namespace quorvel
