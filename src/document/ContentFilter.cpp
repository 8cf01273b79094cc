#include "document/Content.h"

namespace quorvel {

QList<qint64> Content::computeFilteredIndexes(const QString& interviewName, const QString& category,
                                              const QString& tag, bool starredOnly, bool notesOnly, DoneFilter done)
{
    QList<qint64> hidden;
    if (!m_project) {
        filteredIndexes = hidden;
        return hidden;
    }
    const Project& project = *m_project;
    std::optional<qint64> filterId;
    if (!interviewName.isEmpty()) {
        if (const Interview* named = project.interviewNamed(interviewName))
            filterId = named->id;
    }
    const bool byCategory = !category.isEmpty();
    const bool byTag = !tag.isEmpty();

    // Tiles come in long runs of one interview: remember the last lookup instead of scanning the
    // interviews for every tile.
    std::optional<qint64> lastId;
    const Interview* lastInterview = nullptr;
    bool lastLooked = false;

    const qsizetype count = project.tiles.size();
    for (qsizetype i = 0; i < count; ++i) {
        const Tile& t = project.tiles.at(i);
        bool keep = (!starredOnly || t.starred) && (!notesOnly || t.notes.has_value())
                    && (!filterId || t.interviewId == filterId);
        if (keep && byCategory) {
            if (!lastLooked || lastId != t.interviewId) {
                lastInterview = project.interviewOf(t);
                lastId = t.interviewId;
                lastLooked = true;
            }
            keep = lastInterview && lastInterview->category == category;
        }
        if (keep) {
            if (byTag)
                keep = t.tags.contains(tag);
            else if (done == DoneFilter::Exclude)
                keep = !t.isDone();
            else if (done == DoneFilter::Include)
                keep = t.isDone();
        }
        if (!keep)
            hidden.append(i);
    }
    filteredIndexes = hidden;
    return hidden;
}

} // namespace quorvel
