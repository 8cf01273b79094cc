#pragma once

#include "platform/SecretStore.h"

namespace quorvel {

// A preferred store with a fallback: the keychain first, the user-only file where the keychain
// cannot take the secret. A secret that reaches the preferred store is removed from the
// fallback, so no stale copy stays behind in the file.
class SecretStoreChain final : public SecretStore {
public:
    SecretStoreChain(SecretStore& preferred, SecretStore& fallback);

    std::optional<QString> read(const QString& key) override;
    bool write(const QString& key, const QString& value) override;
    bool remove(const QString& key) override;

private:
    SecretStore& m_preferred;
    SecretStore& m_fallback;
};

} // namespace quorvel
