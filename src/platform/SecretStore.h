#pragma once

#include <QString>

#include <optional>

namespace quorvel {

// Where secrets such as the Gladia key live: never in the preferences file, never in a log line.
// Reads and writes are synchronous; an implementation that talks to an asynchronous service
// waits for it, with a short bound, so a missing service cannot freeze the caller.
class SecretStore {
public:
    virtual ~SecretStore() = default;
    virtual std::optional<QString> read(const QString& key) = 0;
    virtual bool write(const QString& key, const QString& value) = 0;
    virtual bool remove(const QString& key) = 0;

    // The desktop keychain, with a file only the user can read where no keychain answers.
    // Tests install their own store; nullptr restores the standard one.
    static SecretStore& standard();
    static void install(SecretStore* store); // not owned
};

} // namespace quorvel
