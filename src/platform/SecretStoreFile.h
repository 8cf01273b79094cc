#pragma once

#include "platform/SecretStore.h"

#include <QString>

namespace quorvel {

// Secrets in a JSON file that only the user can read or write (mode 0600, in a 0700 folder),
// for machines where no keychain runs. Writes replace the file atomically.
class SecretStoreFile final : public SecretStore {
public:
    explicit SecretStoreFile(const QString& path);

    std::optional<QString> read(const QString& key) override;
    bool write(const QString& key, const QString& value) override;
    bool remove(const QString& key) override;

    QString path() const { return m_path; }

private:
    QString m_path;
};

} // namespace quorvel
