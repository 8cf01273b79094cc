#include "document/ProjectMerge.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <optional>
#include <vector>

namespace quorvel {

namespace {

// Past this many differing tiles the lists are taken to differ in one run between their common
// start and end: the search grows with the square of the differences, and a merge of two
// versions that far apart is rare enough to leave to the user.
constexpr qsizetype maxDifferences = 4000;

// Myers' difference search on a[from, aEnd) and b[from, bEnd): the pairs of equal tiles of a
// shortest edit script, ascending. None when the script is longer than maxDifferences.
std::optional<std::vector<std::pair<qsizetype, qsizetype>>> matches(const QList<Tile>& a, qsizetype aBegin,
                                                                    qsizetype aEnd, const QList<Tile>& b,
                                                                    qsizetype bBegin, qsizetype bEnd)
{
    const qsizetype n = aEnd - aBegin, m = bEnd - bBegin;
    const qsizetype limit = std::min(n + m, maxDifferences);
    // v[k] is the furthest x on diagonal k; each round keeps the part it read from the last one.
    std::vector<qsizetype> v(std::size_t(2 * limit + 3), 0);
    const qsizetype offset = limit + 1;
    std::vector<std::vector<qsizetype>> trace;
    for (qsizetype d = 0; d <= limit; ++d) {
        trace.emplace_back(v.begin() + (offset - d - 1), v.begin() + (offset + d + 2));
        for (qsizetype k = -d; k <= d; k += 2) {
            qsizetype x = (k == -d || (k != d && v[offset + k - 1] < v[offset + k + 1])) ? v[offset + k + 1]
                                                                                      : v[offset + k - 1] + 1;
            qsizetype y = x - k;
            while (x < n && y < m && a.at(aBegin + x) == b.at(bBegin + y)) {
                ++x;
                ++y;
            }
            v[offset + k] = x;
            if (x < n || y < m)
                continue;
            // Found: walk back through the rounds, keeping the diagonal steps.
            std::vector<std::pair<qsizetype, qsizetype>> pairs;
            qsizetype px = n, py = m;
            for (qsizetype e = d; e >= 0; --e) {
                const std::vector<qsizetype>& w = trace[std::size_t(e)];
                auto at = [&](qsizetype kk) { return w[std::size_t(kk + e + 1)]; };
                const qsizetype kk = px - py;
                const qsizetype prevK = (kk == -e || (kk != e && at(kk - 1) < at(kk + 1))) ? kk + 1 : kk - 1;
                const qsizetype prevX = e == 0 ? 0 : at(prevK);
                const qsizetype prevY = e == 0 ? 0 : prevX - prevK;
                while (px > prevX && py > prevY) {
                    --px;
                    --py;
                    pairs.emplace_back(aBegin + px, bBegin + py);
                }
                px = prevX;
                py = prevY;
            }
            std::reverse(pairs.begin(), pairs.end());
            return pairs;
        }
    }
    return std::nullopt;
}

QString clockTime(qint64 hundredths)
{
    const qint64 s = hundredths / 100;
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

// The user's words for a run of tiles: the first tile's interview and time.
QString describe(const Project& project, const QList<Tile>& tiles, qsizetype at)
{
    if (at < 0 || at >= tiles.size())
        return QCoreApplication::translate("ProjectMerge", "a tile at the end of the list");
    const Tile& tile = tiles.at(at);
    const Interview* interview = project.interviewOf(tile);
    const QString time = clockTime(tile.start);
    return interview ? QCoreApplication::translate("ProjectMerge", "“%1” at %2").arg(interview->name, time)
                     : QCoreApplication::translate("ProjectMerge", "a tile at %1").arg(time);
}

bool sameRecording(const std::optional<SharedBytes>& a, const std::optional<SharedBytes>& b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || a->isSameSliceAs(*b) || *a == *b;
}

// Each field the window changed goes onto theirs; the others stay theirs.
void mergeInterview(const Interview& base, const Interview& mine, Interview& theirs)
{
    if (mine.name != base.name)
        theirs.name = mine.name;
    if (mine.comment != base.comment)
        theirs.comment = mine.comment;
    if (mine.category != base.category)
        theirs.category = mine.category;
    if (mine.date != base.date)
        theirs.date = mine.date;
    if (!sameRecording(mine.audioData, base.audioData))
        theirs.audioData = mine.audioData;
    if (!sameRecording(mine.textData, base.textData))
        theirs.textData = mine.textData;
    if (mine.model != base.model)
        theirs.model = mine.model;
    if (mine.language != base.language)
        theirs.language = mine.language;
    if (mine.speakers != base.speakers)
        theirs.speakers = mine.speakers;
    if (mine.channelLevels != base.channelLevels)
        theirs.channelLevels = mine.channelLevels;
}

bool sameInterview(const Interview& a, const Interview& b)
{
    return a.id == b.id && a.name == b.name && a.comment == b.comment && a.category == b.category
        && a.date == b.date && sameRecording(a.audioData, b.audioData) && sameRecording(a.textData, b.textData)
        && a.model == b.model && a.language == b.language && a.speakers == b.speakers
        && a.channelLevels == b.channelLevels;
}

qsizetype positionOfId(const QList<Interview>& interviews, qint64 id)
{
    for (qsizetype i = 0; i < interviews.size(); ++i) {
        if (interviews.at(i).id == id)
            return i;
    }
    return -1;
}

} // namespace

QList<TileHunk> diffTiles(const QList<Tile>& a, const QList<Tile>& b)
{
    // The common start and end first: between two versions of a project most tiles are the same.
    qsizetype head = 0;
    while (head < a.size() && head < b.size() && a.at(head) == b.at(head))
        ++head;
    qsizetype aEnd = a.size(), bEnd = b.size();
    while (aEnd > head && bEnd > head && a.at(aEnd - 1) == b.at(bEnd - 1)) {
        --aEnd;
        --bEnd;
    }
    QList<TileHunk> hunks;
    if (head == aEnd && head == bEnd)
        return hunks;
    const auto pairs = matches(a, head, aEnd, b, head, bEnd);
    if (!pairs) {
        hunks.append({head, aEnd, head, bEnd});
        return hunks;
    }

    // A run that changes as many tiles as it keeps is tiles edited in place: one run each, so
    // that an edit the other version cannot take does not hold back its neighbours.
    auto add = [&](qsizetype aFrom, qsizetype aTo, qsizetype bFrom, qsizetype bTo) {
        if (aTo - aFrom == bTo - bFrom) {
            for (qsizetype i = 0; i < aTo - aFrom; ++i)
                hunks.append({aFrom + i, aFrom + i + 1, bFrom + i, bFrom + i + 1});
        } else {
            hunks.append({aFrom, aTo, bFrom, bTo});
        }
    };
    qsizetype x = head, y = head;
    for (const auto& [mx, my] : *pairs) {
        if (mx != x || my != y)
            add(x, mx, y, my);
        x = mx + 1;
        y = my + 1;
    }
    if (x != aEnd || y != bEnd)
        add(x, aEnd, y, bEnd);
    return hunks;
}

ProjectMerge ProjectMerge::merge(const Project& base, const Project& mine, const Project& theirs)
{
    ProjectMerge result;
    result.merged = theirs;
    Project& out = result.merged;

    if (mine.client != base.client)
        out.client = mine.client;
    if (mine.projectName != base.projectName)
        out.projectName = mine.projectName;
    if (mine.phase != base.phase)
        out.phase = mine.phase;

    // ---- Interviews. New ones of mine keep their ids unless theirs has used them (the other
    // program numbered its new interviews from the same last id): those get the next free ones.
    QSet<qint64> baseIds, mineIds;
    for (const Interview& iv : base.interviews)
        baseIds.insert(iv.id);
    for (const Interview& iv : mine.interviews)
        mineIds.insert(iv.id);
    qint64 top = std::max({theirs.lastID.value_or(-1), mine.lastID.value_or(-1), base.lastID.value_or(-1)});
    for (const Interview& iv : theirs.interviews)
        top = std::max(top, iv.id);
    for (const Interview& iv : mine.interviews)
        top = std::max(top, iv.id);
    QHash<qint64, qint64> renumbered;
    for (const Interview& iv : mine.interviews) {
        if (baseIds.contains(iv.id))
            continue;
        Interview added = iv;
        if (positionOfId(theirs.interviews, iv.id) >= 0 || iv.id <= theirs.lastID.value_or(-1)) {
            added.id = ++top;
            renumbered.insert(iv.id, added.id);
        }
        while (out.interviewNamed(added.name))
            added.name += u'*';
        out.interviews.append(added);
    }
    if (top >= 0)
        out.lastID = top;

    QSet<qint64> deleted;
    for (const Interview& before : base.interviews) {
        const qsizetype inMine = positionOfId(mine.interviews, before.id);
        const qsizetype inTheirs = positionOfId(out.interviews, before.id);
        if (inMine < 0) {
            deleted.insert(before.id);
            if (inTheirs >= 0)
                out.interviews.removeAt(inTheirs);
            continue;
        }
        const Interview& now = mine.interviews.at(inMine);
        if (sameInterview(now, before))
            continue;
        if (inTheirs < 0) {
            result.unreplayed.append(QCoreApplication::translate("ProjectMerge", "the changes to “%1”, which the other version deleted").arg(now.name));
            continue;
        }
        mergeInterview(before, now, out.interviews[inTheirs]);
    }

    // ---- Tiles: each run of mine goes where the same tiles of the base stand in theirs.
    const QList<TileHunk> myRuns = diffTiles(base.tiles, mine.tiles);
    if (!myRuns.isEmpty()) {
        // Where each tile of the base stands in theirs, when they left it as it was.
        std::vector<qsizetype> placeInTheirs(std::size_t(base.tiles.size()), -1);
        {
            qsizetype x = 0, y = 0;
            auto keep = [&](qsizetype toX) {
                while (x < toX)
                    placeInTheirs[std::size_t(x++)] = y++;
            };
            for (const TileHunk& h : diffTiles(base.tiles, theirs.tiles)) {
                keep(h.aFrom);
                x = h.aTo;
                y = h.bTo;
            }
            keep(base.tiles.size());
        }
        struct Replacement {
            qsizetype from, to;
            QList<Tile> tiles;
        };
        std::vector<Replacement> replacements;
        for (const TileHunk& h : myRuns) {
            QList<Tile> tiles = mine.tiles.mid(h.bFrom, h.bTo - h.bFrom);
            for (Tile& t : tiles) {
                if (t.interviewId && renumbered.contains(*t.interviewId))
                    t.interviewId = renumbered.value(*t.interviewId);
            }
            qsizetype from = -1, to = -1;
            if (h.aFrom == h.aTo) {
                // Added tiles: after the tile they followed, or at the very end after theirs.
                if (h.aFrom == base.tiles.size())
                    from = theirs.tiles.size();
                else if (h.aFrom > 0 && placeInTheirs[std::size_t(h.aFrom - 1)] >= 0)
                    from = placeInTheirs[std::size_t(h.aFrom - 1)] + 1;
                else if (placeInTheirs[std::size_t(h.aFrom)] >= 0)
                    from = placeInTheirs[std::size_t(h.aFrom)];
                to = from;
            } else {
                bool intact = true;
                for (qsizetype i = h.aFrom; i < h.aTo && intact; ++i)
                    intact = placeInTheirs[std::size_t(i)] == placeInTheirs[std::size_t(h.aFrom)] + (i - h.aFrom)
                          && placeInTheirs[std::size_t(i)] >= 0;
                if (intact) {
                    from = placeInTheirs[std::size_t(h.aFrom)];
                    to = from + (h.aTo - h.aFrom);
                }
            }
            if (from < 0) {
                result.unreplayed.append(h.aFrom < h.aTo ? describe(base, base.tiles, h.aFrom)
                                                         : describe(mine, mine.tiles, h.bFrom));
                continue;
            }
            replacements.push_back({from, to, std::move(tiles)});
        }
        // One pass over theirs: the runs are disjoint and in order, as the base's tiles are.
        std::stable_sort(replacements.begin(), replacements.end(),
                         [](const Replacement& l, const Replacement& r) { return l.from < r.from; });
        QList<Tile> tiles;
        tiles.reserve(out.tiles.size());
        qsizetype read = 0;
        for (const Replacement& r : replacements) {
            while (read < r.from)
                tiles.append(out.tiles.at(read++));
            tiles.append(r.tiles);
            read = std::max(read, r.to);
        }
        while (read < out.tiles.size())
            tiles.append(out.tiles.at(read++));
        out.tiles = std::move(tiles);
    }
    if (!deleted.isEmpty())
        out.tiles.removeIf([&](const Tile& t) { return t.interviewId && deleted.contains(*t.interviewId); });
    return result;
}

} // namespace quorvel
