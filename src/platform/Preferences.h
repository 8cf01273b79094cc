#pragma once

#include <QString>

#include <memory>
#include <optional>

class QSettings;

namespace quorvel {

// The per-user preferences store: strings and booleans under keys. No fallbacks are registered
// here; each reader applies its key's fallback (see PreferenceKeys).
class Preferences {
public:
    virtual ~Preferences() = default;
    virtual std::optional<QString> string(const QString& key) const = 0;
    virtual bool boolean(const QString& key) const = 0; // absent reads as false
    virtual void setString(const QString& key, const QString& value) = 0;
    virtual void setBoolean(const QString& key, bool value) = 0;
    virtual void remove(const QString& key) = 0;
    virtual bool contains(const QString& key) const = 0;

    // The application's standard store (QSettings, organisation and application "Quorvel").
    static Preferences& standard();
};

class SettingsPreferences final : public Preferences {
public:
    SettingsPreferences();                                  // the standard QSettings location
    explicit SettingsPreferences(const QString& iniPath);  // a given file, for tests and tools
    ~SettingsPreferences() override;
    std::optional<QString> string(const QString& key) const override;
    bool boolean(const QString& key) const override;
    void setString(const QString& key, const QString& value) override;
    void setBoolean(const QString& key, bool value) override;
    void remove(const QString& key) override;
    bool contains(const QString& key) const override;

private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace quorvel
