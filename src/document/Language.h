#pragma once

#include <QString>

#include <array>
#include <optional>

namespace quorvel {

// The recognition languages; the raw value is the two-letter code kept in files and preferences.
enum class Language { fr, en, es, de, it };

inline constexpr std::array<Language, 5> allLanguages{Language::fr, Language::en, Language::es, Language::de,
                                                     Language::it};

QString languageCode(Language language);
// The language's name in itself, as a speaker of it would look for it: "Français".
QString languageName(Language language);
// What a language pop-up shows: "Français (fr)"; an unknown code stands alone.
QString languageLabel(const QString& code);
std::optional<Language> languageFromCode(const QString& code);

} // namespace quorvel
