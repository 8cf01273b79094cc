#include "platform/SecretStoreFile.h"

#include "platform/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <optional>

namespace quorvel {

namespace {

constexpr QFileDevice::Permissions userOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions userOnlyFolder = userOnlyFile | QFileDevice::ExeOwner;

// nullopt when the file exists but cannot be read as a JSON object: writing over it would lose
// whatever it held.
std::optional<QJsonObject> load(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return QJsonObject{};
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcPlatform).noquote() << "cannot read secret file" << path << file.errorString();
        return std::nullopt;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    if (!doc.isObject()) {
        qCWarning(lcPlatform).noquote() << "secret file is not a JSON object:" << path;
        return std::nullopt;
    }
    return doc.object();
}

bool save(const QString& path, const QJsonObject& object)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        qCWarning(lcPlatform).noquote() << "cannot create folder" << folder;
        return false;
    }
    QFile::setPermissions(folder, userOnlyFolder);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcPlatform).noquote() << "cannot write secret file" << path << file.errorString();
        return false;
    }
    // Narrow the temporary file before a byte of the secret goes in.
    file.setPermissions(userOnlyFile);
    file.write(QJsonDocument(object).toJson(QJsonDocument::Compact));
    if (!file.commit()) {
        qCWarning(lcPlatform).noquote() << "cannot write secret file" << path << file.errorString();
        return false;
    }
    return QFile::setPermissions(path, userOnlyFile);
}

} // namespace

SecretStoreFile::SecretStoreFile(const QString& path) : m_path(path) {}

std::optional<QString> SecretStoreFile::read(const QString& key)
{
    const std::optional<QJsonObject> object = load(m_path);
    if (!object || !object->contains(key))
        return std::nullopt;
    return object->value(key).toString();
}

bool SecretStoreFile::write(const QString& key, const QString& value)
{
    std::optional<QJsonObject> object = load(m_path);
    if (!object)
        return false;
    object->insert(key, value);
    return save(m_path, *object);
}

bool SecretStoreFile::remove(const QString& key)
{
    std::optional<QJsonObject> object = load(m_path);
    if (!object)
        return false;
    if (!object->contains(key))
        return true;
    object->remove(key);
    return save(m_path, *object);
}

} // namespace quorvel
