#include "document/Language.h"

namespace quorvel {

QString languageCode(Language language)
{
    switch (language) {
    case Language::fr: return QStringLiteral("fr");
    case Language::en: return QStringLiteral("en");
    case Language::es: return QStringLiteral("es");
    case Language::de: return QStringLiteral("de");
    case Language::it: return QStringLiteral("it");
    }
    return {};
}

QString languageName(Language language)
{
    switch (language) {
    case Language::fr: return QStringLiteral("Français");
    case Language::en: return QStringLiteral("English");
    case Language::es: return QStringLiteral("Español");
    case Language::de: return QStringLiteral("Deutsch");
    case Language::it: return QStringLiteral("Italiano");
    }
    return {};
}

QString languageLabel(const QString& code)
{
    const std::optional<Language> language = languageFromCode(code);
    return language ? QStringLiteral("%1 (%2)").arg(languageName(*language), code) : code;
}

std::optional<Language> languageFromCode(const QString& code)
{
    for (Language l : allLanguages) {
        if (languageCode(l) == code)
            return l;
    }
    return std::nullopt;
}

} // namespace quorvel
