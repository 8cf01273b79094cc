#include "platform/SecretStoreChain.h"

namespace quorvel {

SecretStoreChain::SecretStoreChain(SecretStore& preferred, SecretStore& fallback)
    : m_preferred(preferred), m_fallback(fallback)
{
}

std::optional<QString> SecretStoreChain::read(const QString& key)
{
    if (std::optional<QString> value = m_preferred.read(key))
        return value;
    // Written while no keychain was running, or the keychain is gone now.
    return m_fallback.read(key);
}

bool SecretStoreChain::write(const QString& key, const QString& value)
{
    if (m_preferred.write(key, value)) {
        m_fallback.remove(key);
        return true;
    }
    return m_fallback.write(key, value);
}

bool SecretStoreChain::remove(const QString& key)
{
    const bool preferred = m_preferred.remove(key);
    const bool fallback = m_fallback.remove(key);
    return preferred || fallback;
}

} // namespace quorvel
