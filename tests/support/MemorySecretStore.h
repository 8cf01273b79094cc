#pragma once

#include "platform/SecretStore.h"

#include <QMap>

namespace quorvel::test {

// A secret store in memory, or one that refuses every write, for tests that must not reach a
// keychain or the user's files.
class MemorySecretStore final : public SecretStore {
public:
    bool refuse = false;
    QMap<QString, QString> values;

    std::optional<QString> read(const QString& key) override
    {
        if (!values.contains(key))
            return std::nullopt;
        return values.value(key);
    }
    bool write(const QString& key, const QString& value) override
    {
        if (refuse)
            return false;
        values.insert(key, value);
        return true;
    }
    bool remove(const QString& key) override
    {
        values.remove(key);
        return !refuse;
    }
};

} // namespace quorvel::test
