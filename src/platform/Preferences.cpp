#include "platform/Preferences.h"

#include <QSettings>

namespace quorvel {

Preferences& Preferences::standard()
{
    static SettingsPreferences store;
    return store;
}

SettingsPreferences::SettingsPreferences()
    : m_settings(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quorvel"),
                                             QStringLiteral("Quorvel")))
{
}

SettingsPreferences::SettingsPreferences(const QString& iniPath)
    : m_settings(std::make_unique<QSettings>(iniPath, QSettings::IniFormat))
{
}

SettingsPreferences::~SettingsPreferences() = default;

std::optional<QString> SettingsPreferences::string(const QString& key) const
{
    const QVariant v = m_settings->value(key);
    if (!v.isValid())
        return std::nullopt;
    return v.toString();
}

bool SettingsPreferences::boolean(const QString& key) const
{
    return m_settings->value(key, false).toBool();
}

void SettingsPreferences::setString(const QString& key, const QString& value)
{
    m_settings->setValue(key, value);
    m_settings->sync();
}

void SettingsPreferences::setBoolean(const QString& key, bool value)
{
    m_settings->setValue(key, value);
    m_settings->sync();
}

void SettingsPreferences::remove(const QString& key)
{
    m_settings->remove(key);
    m_settings->sync();
}

bool SettingsPreferences::contains(const QString& key) const
{
    return m_settings->contains(key);
}

} // namespace quorvel
