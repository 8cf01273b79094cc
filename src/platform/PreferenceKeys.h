#pragma once

#include "platform/Preferences.h"

#include <QString>

#include <optional>

namespace quorvel::prefs {

// Every preference key, once, with its type and fallback. No fallback is registered with the
// store; readers go through these functions so each applies its own.
inline const QString language = QStringLiteral("language");             // string, "fr"
inline const QString model = QStringLiteral("model");                   // string, none
inline const QString gladiaKey = QStringLiteral("gladiaKey");           // string, none (kept in the secret store)
inline const QString playerBW = QStringLiteral("playerBW");             // string of digits, "5"
inline const QString playerFW = QStringLiteral("playerFW");             // string of digits, "5"
inline const QString checkInterview = QStringLiteral("checkInterview"); // bool, false = include
inline const QString checkComment = QStringLiteral("checkComment");     // bool, false = include
inline const QString checkCategory = QStringLiteral("checkCategory");   // bool, false = include
inline const QString checkNotes = QStringLiteral("checkNotes");         // bool, false = include

inline QString languageOrFallback(const Preferences& p) { return p.string(language).value_or(QStringLiteral("fr")); }
inline std::optional<QString> modelName(const Preferences& p) { return p.string(model); }
inline QString playerBackward(const Preferences& p) { return p.string(playerBW).value_or(QStringLiteral("5")); }
inline QString playerForward(const Preferences& p) { return p.string(playerFW).value_or(QStringLiteral("5")); }

} // namespace quorvel::prefs
