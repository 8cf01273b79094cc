#pragma once

#include "platform/Preferences.h"
#include "platform/SecretStore.h"

#include <QString>

#include <algorithm>
#include <optional>

namespace quorvel::prefs {

// Every preference key, once, with its type and fallback. No fallback is registered with the
// store; readers go through these functions so each applies its own.
inline const QString language = QStringLiteral("language");             // string, "fr"
inline const QString model = QStringLiteral("model");                   // string, none
inline const QString gladiaKey = QStringLiteral("gladiaKey");           // string, none (kept in the secret store)
inline const QString playerBW = QStringLiteral("playerBW");             // string of digits, "5"
inline const QString playerFW = QStringLiteral("playerFW");             // string of digits, "5"
// string of digits, "0": seconds heard again when playback resumes after a pause (0 to 5).
inline const QString playerResumeBack = QStringLiteral("playerResumeBack");
inline const QString checkInterview = QStringLiteral("checkInterview"); // bool, false = include
inline const QString checkComment = QStringLiteral("checkComment");     // bool, false = include
inline const QString checkCategory = QStringLiteral("checkCategory");   // bool, false = include
inline const QString checkNotes = QStringLiteral("checkNotes");         // bool, false = include
// string, the model hub's scheme and host without a trailing slash; not shown in the settings
// window, it lets tests and mirrors point the catalogue and the downloads elsewhere.
inline const QString modelHubBaseURL = QStringLiteral("modelHubBaseURL");
inline const QString defaultModelHubBaseURL = QStringLiteral("https://huggingface.co");
// string, the whisper.cpp model repository on that hub as "owner/name"; hidden as well. The
// fallback is the repository whisper.cpp's own download script fetches its models from.
inline const QString modelRepository = QStringLiteral("modelRepository");
inline const QString defaultModelRepository = QStringLiteral("ggerganov/whisper.cpp");
// string, the Gladia API's scheme and host without a trailing slash; not shown in the settings
// window either, so that tests can point the cloud client at a server of their own.
inline const QString gladiaBaseURL = QStringLiteral("gladiaBaseURL");
inline const QString defaultGladiaBaseURL = QStringLiteral("https://api.gladia.io");
// bool, false: the cloud transcription asks the service to tell the voices apart and gives each
// tile its speaker. The new-interview dialog's "Separate speakers", kept for the next interview.
inline const QString gladiaSeparateSpeakers = QStringLiteral("gladiaSeparateSpeakers");

// string, absent: the interface language, "system" (or absent) to follow the system's, "en" or
// "fr". Read once at start-up. ("language" is the language the recordings are transcribed in.)
inline const QString interfaceLanguage = QStringLiteral("interfaceLanguage");

inline QString interfaceLanguageChoice(const Preferences& p)
{
    return p.string(interfaceLanguage).value_or(QStringLiteral("system"));
}
inline bool separateSpeakersInCloud(const Preferences& p) { return p.boolean(gladiaSeparateSpeakers); }
inline QString languageOrFallback(const Preferences& p) { return p.string(language).value_or(QStringLiteral("fr")); }
inline std::optional<QString> modelName(const Preferences& p) { return p.string(model); }
inline QString playerBackward(const Preferences& p) { return p.string(playerBW).value_or(QStringLiteral("5")); }
inline QString playerForward(const Preferences& p) { return p.string(playerFW).value_or(QStringLiteral("5")); }
inline int playerResumeBackSeconds(const Preferences& p)
{
    bool ok = false;
    const int seconds = p.string(playerResumeBack).value_or(QStringLiteral("0")).trimmed().toInt(&ok);
    return ok ? std::clamp(seconds, 0, 5) : 0;
}

// The copy keys store "leave out": true drops the field from copied tile text.
inline bool leaveOutInterview(const Preferences& p) { return p.boolean(checkInterview); }
inline bool leaveOutComment(const Preferences& p) { return p.boolean(checkComment); }
inline bool leaveOutCategory(const Preferences& p) { return p.boolean(checkCategory); }
inline bool leaveOutNotes(const Preferences& p) { return p.boolean(checkNotes); }

inline QString modelHubBase(const Preferences& p)
{
    QString base = p.string(modelHubBaseURL).value_or(defaultModelHubBaseURL).trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base.isEmpty() ? defaultModelHubBaseURL : base;
}

inline QString modelRepositoryName(const Preferences& p)
{
    QString repository = p.string(modelRepository).value_or(defaultModelRepository).trimmed();
    while (repository.startsWith(QLatin1Char('/')))
        repository.remove(0, 1);
    while (repository.endsWith(QLatin1Char('/')))
        repository.chop(1);
    return repository.isEmpty() ? defaultModelRepository : repository;
}

inline QString gladiaBase(const Preferences& p)
{
    QString base = p.string(gladiaBaseURL).value_or(defaultGladiaBaseURL).trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base.isEmpty() ? defaultGladiaBaseURL : base;
}

// The Gladia key lives in the secret store, never in the preferences file. A key left in the
// preferences by an older version moves into the secret store on first use and is removed from
// the preferences once the secret store holds it.
inline void migrateGladiaKey(Preferences& p, SecretStore& secrets)
{
    if (!p.contains(gladiaKey))
        return;
    if (secrets.write(gladiaKey, p.string(gladiaKey).value_or(QString())))
        p.remove(gladiaKey);
}

// The key exactly as the user typed it; none when the user never entered one.
inline std::optional<QString> readGladiaKey(Preferences& p, SecretStore& secrets)
{
    migrateGladiaKey(p, secrets);
    if (std::optional<QString> key = secrets.read(gladiaKey))
        return key;
    return p.string(gladiaKey); // only when the secret store refused the migration
}
inline std::optional<QString> readGladiaKey() { return readGladiaKey(Preferences::standard(), SecretStore::standard()); }

inline bool writeGladiaKey(Preferences& p, SecretStore& secrets, const QString& key)
{
    if (!secrets.write(gladiaKey, key))
        return false;
    p.remove(gladiaKey);
    return true;
}

} // namespace quorvel::prefs
