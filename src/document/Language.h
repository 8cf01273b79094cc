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
std::optional<Language> languageFromCode(const QString& code);

} // namespace quorvel
