#include "document/Content.h"

#include <QHash>
#include <QVarLengthArray>

namespace quorvel {

QList<qint64> Content::computeFilteredIndexes(const QString& interviewName, const QString& category,
                                              const QString& tag, bool starredOnly, bool notesOnly, DoneFilter done)
{
    return computeFilteredIndexes(TileFilter{interviewName, category, tag, starredOnly, notesOnly, done, std::nullopt});
}

QList<qint64> Content::computeFilteredIndexes(const TileFilter& filter, QList<SpeakerCount>* counts)
{
    QList<qint64> hidden;
    runFilter(filter, &hidden, counts);
    filteredIndexes = hidden;
    return hidden;
}

QList<Content::SpeakerCount> Content::speakerCounts(const TileFilter& filter) const
{
    QList<SpeakerCount> counts;
    runFilter(filter, nullptr, &counts);
    return counts;
}

void Content::runFilter(const TileFilter& filter, QList<qint64>* hidden, QList<SpeakerCount>* counts) const
{
    if (!m_project)
        return;
    const Project& project = *m_project;
    std::optional<qint64> filterId;
    if (!filter.interviewName.isEmpty()) {
        if (const Interview* named = project.interviewNamed(filter.interviewName))
            filterId = named->id;
    }
    const bool byCategory = !filter.category.isEmpty();
    const bool byTag = !filter.tag.isEmpty();
    const bool bySpeaker = filter.speaker.has_value();
    const bool needSpeakers = bySpeaker || counts;

    // One slot per speaker name of the interviews the interview and category choices let
    // through, the last for the tiles without a speaker. Tiles are matched to slots, not names:
    // comparing strings for each of 100,000 tiles would cost more than the rest of the pass.
    QList<SpeakerCount> entries;
    QHash<QString, qsizetype> slotOfName;
    auto addName = [&](const QString& name) {
        if (!slotOfName.contains(name)) {
            slotOfName.insert(name, entries.size());
            entries.append(SpeakerCount{SpeakerChoice{name}, 0});
        }
    };
    if (needSpeakers) {
        for (const Interview& interview : project.interviews) {
            if ((filterId && interview.id != *filterId) || (byCategory && !(interview.category == filter.category)))
                continue;
            for (const Speaker& speaker : interview.speakerList())
                addName(speaker.name);
        }
        if (bySpeaker && filter.speaker->name)
            addName(*filter.speaker->name);
        entries.append(SpeakerCount{SpeakerChoice{}, 0});
    }
    const qsizetype noneSlot = entries.size() - 1;
    const qsizetype chosenSlot = !bySpeaker ? -1 : filter.speaker->name ? slotOfName.value(*filter.speaker->name) : noneSlot;

    // Tiles come in long runs of one interview: remember the last lookup instead of scanning the
    // interviews for every tile.
    std::optional<qint64> lastId;
    const Interview* lastInterview = nullptr;
    bool lastLooked = false;
    QVarLengthArray<std::pair<qint64, qsizetype>, 8> runSlots; // the interview's speaker ids and slots
    auto interviewFor = [&](const Tile& t) {
        if (!lastLooked || lastId != t.interviewId) {
            lastInterview = project.interviewOf(t);
            lastId = t.interviewId;
            lastLooked = true;
            runSlots.clear();
            if (needSpeakers && lastInterview) {
                for (const Speaker& speaker : lastInterview->speakerList())
                    runSlots.append({speaker.id, slotOfName.value(speaker.name, noneSlot)});
            }
        }
        return lastInterview;
    };
    auto slotOf = [&](const Tile& t) {
        if (!t.speaker || !interviewFor(t))
            return noneSlot;
        for (const auto& [id, slot] : runSlots) {
            if (id == *t.speaker)
                return slot;
        }
        return noneSlot;
    };

    const qsizetype count = project.tiles.size();
    for (qsizetype i = 0; i < count; ++i) {
        const Tile& t = project.tiles.at(i);
        bool keep = (!filter.starredOnly || t.starred) && (!filter.notesOnly || t.notes.has_value())
                    && (!filterId || t.interviewId == filterId);
        if (keep && byCategory) {
            const Interview* interview = interviewFor(t);
            keep = interview && interview->category == filter.category;
        }
        if (keep) {
            if (byTag)
                keep = t.tags.contains(filter.tag);
            else if (filter.done == DoneFilter::Exclude)
                keep = !t.isDone();
            else if (filter.done == DoneFilter::Include)
                keep = t.isDone();
        }
        if (keep && needSpeakers) {
            const qsizetype slot = slotOf(t);
            ++entries[slot].tiles;
            keep = !bySpeaker || slot == chosenSlot;
        }
        if (!keep && hidden)
            hidden->append(i);
    }
    if (counts)
        *counts = entries;
}

} // namespace quorvel
