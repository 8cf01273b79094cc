#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace quorvel {

class Content;

// "The tag a user gave a tile last", told only to the windows of the document where it was
// given: a tag chosen in one project must not become the last tag of another project's window.
// Tags are chosen and heard on the main thread.
class LastTagChannel {
public:
    using Handler = std::function<void(const QString& tag)>;

    static LastTagChannel& instance();

    // owner identifies the observer for removeObserver and is never dereferenced; it hears the
    // tags chosen in `document` only.
    void addObserver(const void* owner, const Content* document, Handler handler);
    void removeObserver(const void* owner);
    void post(const Content* document, const QString& tag);

private:
    struct Entry {
        const void* owner;
        const Content* document;
        std::shared_ptr<Handler> handler;
    };
    std::mutex m_mutex;
    std::vector<Entry> m_entries;
};

} // namespace quorvel
