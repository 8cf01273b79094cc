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

std::optional<Language> languageFromCode(const QString& code)
{
    for (Language l : allLanguages) {
        if (languageCode(l) == code)
            return l;
    }
    return std::nullopt;
}

} // namespace quorvel
