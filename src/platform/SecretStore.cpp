#include "platform/SecretStore.h"

#include "platform/SecretStoreChain.h"
#include "platform/SecretStoreFile.h"
#include "platform/SecretStoreKeychain.h"

#include <QStandardPaths>

namespace quorvel {

namespace {

SecretStore* g_installed = nullptr;

} // namespace

SecretStore& SecretStore::standard()
{
    if (g_installed)
        return *g_installed;
    static SecretStoreKeychain keychain(QStringLiteral("Quorvel"));
    static SecretStoreFile file(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                + QStringLiteral("/secrets.json"));
    static SecretStoreChain chain(keychain, file);
    return chain;
}

void SecretStore::install(SecretStore* store)
{
    g_installed = store;
}

} // namespace quorvel
