#pragma once

#include <QString>
#include <QVariantHash>

#include <functional>
#include <mutex>
#include <vector>

namespace quorvel {

// The process-wide notification centre. post() calls every observer of the name synchronously on
// the posting thread (the speech engine posts "AddTile" from its own thread); observers that
// touch widgets or Content move the work to the main thread themselves.
class NotificationCenter {
public:
    using Handler = std::function<void(const QVariantHash& userInfo)>;

    static NotificationCenter& defaultCenter();

    // owner identifies the observer for removeObserver; it is never dereferenced.
    void addObserver(const void* owner, const QString& name, Handler handler);
    void removeObserver(const void* owner);
    void post(const QString& name, const QVariantHash& userInfo = {});

private:
    struct Entry {
        const void* owner;
        QString name;
        std::shared_ptr<Handler> handler;
    };
    std::mutex m_mutex;
    std::vector<Entry> m_entries;
};

} // namespace quorvel
