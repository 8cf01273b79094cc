#include "document/Content.h"

#include <QStringMatcher>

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

// Appends the folding of s to out, whose capacity the caller keeps between calls.
template <bool KeepOrigins>
void foldInto(QStringView s, const std::array<char16_t, TableEnd>& table, bool foldCase, QString& out,
              QList<qsizetype>* origins)
{
    const qsizetype start = out.size();
    out.resize(start + s.size());
    QChar* dst = out.data() + start;
    qsizetype n = 0;
    const QChar* src = s.data();
    const qsizetype size = s.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = src[i].unicode();
        char16_t f;
        if (c < TableEnd)
            f = table[c];
        else if (QChar::isSurrogate(c))
            f = c; // astral characters carry no diacritics we fold
        else
            f = foldCase ? char16_t(QChar::toCaseFolded(char32_t(c))) : c;
        if (!f)
            continue;
        dst[n++] = QChar(f);
        if constexpr (KeepOrigins)
            origins->append(i);
    }
    out.truncate(start + n);
}

} // namespace

QString Content::foldText(QStringView s, bool foldCase, QList<qsizetype>* origins)
{
    const FoldTables& t = tables();
    const auto& table = foldCase ? t.folded : t.plain;
    QString out;
    if (origins) {
        origins->clear();
        origins->reserve(s.size() + 1);
        foldInto<true>(s, table, foldCase, out, origins);
        origins->append(s.size());
    } else {
        foldInto<false>(s, table, foldCase, out, nullptr);
    }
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
    const QStringMatcher matcher(needle, Qt::CaseSensitive);
    const auto& table = tables().folded;

    // filteredIndexes is ascending: walk it alongside the tiles.
    auto hidden = filteredIndexes.cbegin();
    const auto hiddenEnd = filteredIndexes.cend();
    // One buffer for every haystack: no allocation per tile.
    QString haystack;
    haystack.reserve(1024);
    const qsizetype count = m_project->tiles.size();
    for (qsizetype i = 0; i < count; ++i) {
        while (hidden != hiddenEnd && *hidden < i)
            ++hidden;
        if (hidden != hiddenEnd && *hidden == i)
            continue;
        const Tile& t = m_project->tiles.at(i);
        haystack.truncate(0);
        foldInto<false>(t.text, table, true, haystack, nullptr);
        if (t.notes)
            foldInto<false>(*t.notes, table, true, haystack, nullptr);
        if (matcher.indexIn(QStringView(haystack)) >= 0)
            found.append(i);
    }
    return found;
}

} // namespace quorvel
