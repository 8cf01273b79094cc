#include "ContentFixtures.h"

#include "document/ProjectMerge.h"

#include <gtest/gtest.h>

#include <random>

using namespace quorvel;
using namespace quorvel::test;

namespace {

Project baseProject()
{
    Project p;
    p.client = QStringLiteral("client");
    p.projectName = QStringLiteral("study");
    p.interviews = {interview(0, QStringLiteral("A")), interview(1, QStringLiteral("B"))};
    p.lastID = 1;
    for (int n = 0; n < 6; ++n)
        p.tiles.append(tile(n < 3 ? 0 : 1, n * 100, n * 100 + 90, QStringLiteral("t%1").arg(n)));
    return p;
}

// What `quorvel-cli add` does to the file: a new interview, numbered from the same last id, and
// its tiles at the end.
Project withAddedInterview(Project p, const QString& name, int tiles)
{
    const qint64 id = p.lastID.value_or(-1) + 1;
    p.lastID = id;
    p.interviews.append(interview(id, name));
    for (int n = 0; n < tiles; ++n)
        p.tiles.append(tile(id, n * 100, n * 100 + 90, QStringLiteral("%1-%2").arg(name).arg(n)));
    return p;
}

TEST(ProjectMerge, TheirNewInterviewAndMyEditsBothStay)
{
    const Project base = baseProject();
    const Project theirs = withAddedInterview(base, QStringLiteral("C"), 2);
    Project mine = base;
    mine.tiles[1].starred = true;
    mine.tiles[4].text = QStringLiteral("corrected");
    mine.tiles.insert(3, tile(0, 250, 290, QStringLiteral("added by hand")));
    mine.tiles.removeAt(6); // t5
    mine.interviews[1].comment = QStringLiteral("second visit");
    mine.phase = QStringLiteral("coding");

    const ProjectMerge m = ProjectMerge::merge(base, mine, theirs);
    EXPECT_TRUE(m.unreplayed.isEmpty()) << m.unreplayed.join(u'\n').toStdString();
    Project expected = mine;
    expected.lastID = 2;
    expected.interviews.append(theirs.interviews.at(2));
    expected.tiles.append(theirs.tiles.mid(6));
    EXPECT_EQ(m.merged, expected);
}

TEST(ProjectMerge, BothAddedAnInterviewAndMineTakesTheNextId)
{
    const Project base = baseProject();
    const Project theirs = withAddedInterview(base, QStringLiteral("C"), 2);
    const Project mine = withAddedInterview(base, QStringLiteral("C"), 3); // same id and name

    const ProjectMerge m = ProjectMerge::merge(base, mine, theirs);
    EXPECT_TRUE(m.unreplayed.isEmpty());
    ASSERT_EQ(m.merged.interviews.size(), 4);
    EXPECT_EQ(m.merged.interviews[2], theirs.interviews[2]);
    EXPECT_EQ(m.merged.interviews[3].id, 3);
    EXPECT_EQ(m.merged.interviews[3].name, QStringLiteral("C*"));
    EXPECT_EQ(m.merged.lastID, 3);
    ASSERT_EQ(m.merged.tiles.size(), 6 + 2 + 3);
    EXPECT_EQ(m.merged.tiles.mid(0, 8), theirs.tiles);
    for (const Tile& t : m.merged.tiles.mid(8))
        EXPECT_EQ(t.interviewId, 3);
}

TEST(ProjectMerge, ChangesToWhatTheyRemovedAreNamedNotDropped)
{
    const Project base = baseProject();
    Project theirs = base;
    theirs.tiles.removeAt(4); // t4 of B, at 00:00:04
    theirs.interviews.removeAt(0); // A, with its tiles
    theirs.tiles.remove(0, 3);
    Project mine = base;
    mine.tiles[4].text = QStringLiteral("corrected");
    mine.tiles[5].starred = true;
    mine.interviews[0].comment = QStringLiteral("lost");

    const ProjectMerge m = ProjectMerge::merge(base, mine, theirs);
    EXPECT_EQ(m.unreplayed, (QStringList{QStringLiteral("the changes to “A”, which the other version deleted"),
                                         QStringLiteral("“B” at 00:00:04")}));
    ASSERT_EQ(m.merged.tiles.size(), 2);
    EXPECT_EQ(m.merged.tiles[0].text, QStringLiteral("t3"));
    EXPECT_TRUE(m.merged.tiles[1].starred);
    EXPECT_EQ(m.merged.interviews.size(), 1);
}

TEST(ProjectMerge, MyDeletedInterviewGoesFromTheirsWithItsTiles)
{
    const Project base = baseProject();
    const Project theirs = withAddedInterview(base, QStringLiteral("C"), 1);
    Project mine = base;
    mine.interviews.removeAt(0);
    mine.tiles.remove(0, 3);
    const ProjectMerge m = ProjectMerge::merge(base, mine, theirs);
    EXPECT_TRUE(m.unreplayed.isEmpty());
    ASSERT_EQ(m.merged.interviews.size(), 2);
    EXPECT_EQ(m.merged.interviews[0].name, QStringLiteral("B"));
    EXPECT_EQ(m.merged.tiles.size(), 4);
}

// The runs diffTiles finds, made on the first list, give the second: on random pairs of lists
// that share most of their tiles, as two versions of a project do.
TEST(ProjectMerge, DiffRunsTurnOneListIntoTheOther)
{
    std::mt19937_64 rng(7);
    auto uniform = [&](qsizetype lo, qsizetype hi) { return std::uniform_int_distribution<qsizetype>(lo, hi)(rng); };
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        QList<Tile> a;
        for (qsizetype n = uniform(0, 30); n > 0; --n)
            a.append(tile(0, uniform(0, 5), std::nullopt, QStringLiteral("x")));
        QList<Tile> b = a;
        for (qsizetype e = uniform(0, 8); e > 0; --e) {
            const qsizetype at = uniform(0, b.size());
            if (uniform(0, 1) == 0 || b.isEmpty())
                b.insert(at, tile(0, uniform(0, 5), std::nullopt, QStringLiteral("y")));
            else
                b.removeAt(std::min(at, b.size() - 1));
        }
        const QList<TileHunk> hunks = diffTiles(a, b);
        QList<Tile> made;
        qsizetype read = 0;
        for (const TileHunk& h : hunks) {
            ASSERT_LE(read, h.aFrom);
            made.append(a.mid(read, h.aFrom - read));
            made.append(b.mid(h.bFrom, h.bTo - h.bFrom));
            read = h.aTo;
        }
        made.append(a.mid(read));
        ASSERT_EQ(made, b);
    }
}

} // namespace
