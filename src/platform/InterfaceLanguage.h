#pragma once

#include "platform/Preferences.h"

#include <QString>

#include <functional>

namespace quorvel {

// The language the application and the command-line tool speak: one at a time, English or
// French. Chosen once at start-up; a change in the settings applies at the next start, since
// texts already on screen and menus already built would otherwise speak two languages.
enum class InterfaceLanguage { English, French };

// The preference ("system", "en" or "fr"; absent means "system") wins; otherwise the system's
// choice as gettext reads it: the first entry of LANGUAGE, then LC_ALL, LC_MESSAGES and LANG.
// French for any "fr…" value, English for everything else (C, POSIX, other languages).
InterfaceLanguage chooseInterfaceLanguage(const QString& preference,
                                          const std::function<QByteArray(const char*)>& environment);

// The choice for this process, from the standard preferences and the real environment.
InterfaceLanguage interfaceLanguageForThisProcess(const Preferences& preferences);

// Installs our catalogue and Qt's own for the language (Qt's standard buttons, file dialogs and
// context menus), and makes the language's locale the default, so that numbers and dates
// follow it. Returns false when a catalogue could not be loaded; the texts then stay English.
bool installInterfaceLanguage(InterfaceLanguage language);

QString languageCode(InterfaceLanguage language); // "en" or "fr"

} // namespace quorvel
