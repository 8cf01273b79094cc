#pragma once

#include "platform/SecretStore.h"

#include <QString>

#include <optional>

namespace quorvel {

// The desktop keychain (Secret Service or KWallet) through QtKeychain. Its jobs are
// asynchronous; each call waits for its job in a local event loop, bounded by a time-out, and
// after one unanswered call the keychain counts as absent for the rest of the process so a
// headless machine pays the wait once.
class SecretStoreKeychain final : public SecretStore {
public:
    explicit SecretStoreKeychain(const QString& service, int timeoutMs = 3000);

    std::optional<QString> read(const QString& key) override;
    bool write(const QString& key, const QString& value) override;
    bool remove(const QString& key) override;

    // False once the keychain failed to answer or said it has no backend.
    bool available() const { return m_available; }

    enum class Outcome { Ok, NotFound, Unavailable, Failed };
    // What the last call came to; lets the chain tell "no such entry" from "no keychain".
    Outcome lastOutcome() const { return m_lastOutcome; }

private:
    QString m_service;
    int m_timeoutMs;
    bool m_available = true;
    Outcome m_lastOutcome = Outcome::Ok;
};

} // namespace quorvel
