#include "document/Content.h"

#include <QSet>

#include <algorithm>

// Interviews, categories and tags. None of these registers an undo step or tells the tile
// observers: the editor and the windows that call them reload what they show. The three
// deletions, with their undo steps, are in ContentRemovals.cpp.

namespace quorvel {

namespace {

// Plain code-point order. QString's own operator< compares UTF-16 units, which puts characters
// beyond the Basic Multilingual Plane before U+E000..U+FFFF.
// At the first differing unit, moving surrogates above U+E000..U+FFFF gives code-point order.
bool codePointLess(const QString& a, const QString& b)
{
    auto key = [](char16_t c) -> char16_t {
        if (c >= 0xE000)
            return char16_t(c - 0x800);
        if (c >= 0xD800)
            return char16_t(c + 0x2000);
        return c;
    };
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ca = a.at(i).unicode(), cb = b.at(i).unicode();
        if (ca != cb)
            return key(ca) < key(cb);
    }
    return a.size() < b.size();
}

} // namespace

std::optional<qint64> Content::nextInterviewId()
{
    if (!m_project)
        return std::nullopt;
    // Never reused: lastID survives the deletion of every interview.
    const qint64 id = m_project->lastID ? *m_project->lastID + 1 : 0;
    m_project->lastID = id;
    edited();
    return id;
}

QStringList Content::allTags() const
{
    QSet<QString> distinct{QString()};
    if (m_project) {
        for (const Tile& tile : m_project->tiles) {
            for (const QString& tag : tile.tags)
                distinct.insert(tag);
        }
    }
    QStringList tags(distinct.begin(), distinct.end());
    std::sort(tags.begin(), tags.end(), codePointLess);
    return tags;
}

QStringList Content::allCategories() const
{
    QStringList categories{QString()};
    if (!m_project)
        return categories;
    for (const Interview& interview : m_project->interviews) {
        if (interview.category && !categories.contains(*interview.category))
            categories.append(*interview.category);
    }
    return categories;
}

QString Content::documentName()
{
    if (!m_project)
        return QString();
    if (m_project->phase && m_project->phase->isEmpty()) {
        m_project->phase.reset();
        edited();
    }
    QString name = m_project->client + u'_' + m_project->projectName;
    if (m_project->phase)
        name += u'_' + *m_project->phase;
    return name;
}

void Content::renameCategory(const std::optional<QString>& oldName, const std::optional<QString>& newName)
{
    if (!m_project)
        return;
    for (Interview& interview : m_project->interviews) {
        if (interview.category == oldName)
            interview.category = newName;
    }
    edited();
}

void Content::renameTag(const QString& oldTag, const QString& newTag)
{
    if (!m_project)
        return;
    for (Tile& tile : m_project->tiles) {
        const qsizetype at = tile.tags.indexOf(oldTag);
        if (at >= 0)
            tile.tags[at] = newTag;
    }
    edited();
}

bool Content::renameInterview(qint64 position, const QString& newName)
{
    if (!m_project || position < 0 || position >= m_project->interviews.size())
        return false;
    if (m_project->interviews.at(position).name == newName)
        return true;
    if (m_project->interviewNamed(newName))
        return false;
    m_project->interviews[position].name = newName;
    edited();
    return true;
}

void Content::updateInterviewDetails(qint64 position, const std::optional<QString>& comment, const Date& date,
                                     const std::optional<QString>& category)
{
    if (!m_project || position < 0 || position >= m_project->interviews.size())
        return;
    auto presentUnlessEmpty = [](const std::optional<QString>& s) {
        return s && !s->isEmpty() ? s : std::nullopt;
    };
    Interview& interview = m_project->interviews[position];
    interview.comment = presentUnlessEmpty(comment);
    interview.date = date;
    interview.category = presentUnlessEmpty(category);
    edited();
}

void Content::makeInterviewNamesUnique()
{
    if (!m_project)
        return;
    QStringList seen{QString()};
    for (Interview& interview : m_project->interviews) {
        QString name = interview.name;
        while (seen.contains(name))
            name += u'*';
        interview.name = name;
        seen.append(name);
    }
    edited();
}

} // namespace quorvel
