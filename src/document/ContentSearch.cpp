#include "document/Content.h"

#include <array>

namespace quorvel {

namespace {

// Below this every script with case or diacritics used in interviews lives (Latin, Greek,
// Cyrillic, Hebrew, Arabic… and Latin Extended Additional); above it nothing is folded but case.
constexpr char16_t TableEnd = 0x3000;

// The base character a canonical decomposition leads to, or 0 when c is itself a diacritic.
char16_t baseOf(char16_t c)
{
    QChar ch(c);
    if (ch.category() == QChar::Mark_NonSpacing)
        return 0;
    if (ch.decompositionTag() != QChar::Canonical)
        return c;
    const QString parts = ch.decomposition();
    for (QChar p : parts) {
        if (p.category() != QChar::Mark_NonSpacing && !p.isSurrogate())
            return baseOf(p.unicode());
    }
    return c;
}

struct FoldTables {
    std::array<char16_t, TableEnd> plain{};  // diacritics removed
    std::array<char16_t, TableEnd> folded{}; // and case folded
    FoldTables()
    {
        for (char32_t c = 0; c < TableEnd; ++c) {
            const char16_t base = baseOf(char16_t(c));
            plain[c] = base;
            folded[c] = base ? QChar(base).toCaseFolded().unicode() : 0;
        }
    }
};

const FoldTables& tables()
{
    static const FoldTables t;
    return t;
}

} // namespace

QString Content::foldText(QStringView s, bool foldCase, QList<qsizetype>* origins)
{
    const FoldTables& t = tables();
    const auto& table = foldCase ? t.folded : t.plain;
    QString out;
    out.resize(s.size());
    QChar* dst = out.data();
    qsizetype n = 0;
    if (origins) {
        origins->clear();
        origins->reserve(s.size() + 1);
    }
    const qsizetype size = s.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = s[i].unicode();
        char16_t f;
        if (c < TableEnd)
            f = table[c];
        else if (QChar::isSurrogate(c))
            f = c; // astral characters carry no diacritics we fold
        else
            f = foldCase ? QChar::toCaseFolded(char32_t(c)) : c;
        if (!f)
            continue;
        dst[n++] = QChar(f);
        if (origins)
            origins->append(i);
    }
    out.truncate(n);
    if (origins)
        origins->append(size);
    return out;
}

QList<qint64> Content::searchTiles(const QString& s) const
{
    QList<qint64> found;
    if (!m_project || m_project->tiles.isEmpty())
        return found;
    const QString needle = foldText(s, true);
    if (needle.isEmpty())
        return found;

    // filteredIndexes is ascending: walk it alongside the tiles.
    auto hidden = filteredIndexes.cbegin();
    const auto hiddenEnd = filteredIndexes.cend();
    QString haystack;
    const qsizetype count = m_project->tiles.size();
    for (qsizetype i = 0; i < count; ++i) {
        while (hidden != hiddenEnd && *hidden < i)
            ++hidden;
        if (hidden != hiddenEnd && *hidden == i)
            continue;
        const Tile& t = m_project->tiles.at(i);
        haystack = t.text;
        if (t.notes)
            haystack += *t.notes;
        if (foldText(haystack, true).contains(needle))
            found.append(i);
    }
    return found;
}

} // namespace quorvel
