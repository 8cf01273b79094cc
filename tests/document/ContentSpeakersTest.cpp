#include "ContentFixtures.h"

#include "document/ProjectFile.h"
#include "platform/UndoManager.h"

#include <gtest/gtest.h>

#include <memory>

// Who speaks in each tile: the speaker operations of Content, their undo steps and what the
// tile operations do with a tile's speaker. The seeded walk (ContentPropertyTest) mixes them with
// every other operation; these are the cases worth spelling out.

using namespace quorvel;
using namespace quorvel::test;

namespace {

class ContentSpeakers : public ::testing::Test {
protected:
    void SetUp() override
    {
        Project p;
        // As read from a file of before speakers: neither interview stores a list.
        p.interviews = {interview(0, QStringLiteral("A")), interview(1, QStringLiteral("B"))};
        p.lastID = 1;
        p.tiles = {
            tile(0, 0, 100, QStringLiteral("zero")),  tile(0, 100, 200, QStringLiteral("one")),
            tile(0, 200, 300, QStringLiteral("two")), tile(0, 300, 400, QStringLiteral("three")),
            tile(1, 400, 500, QStringLiteral("four")), tile(std::nullopt, 500, 600, QStringLiteral("five")),
        };
        const std::optional<qint64> speakers[] = {1, 2, 1, std::nullopt, 1, std::nullopt};
        for (qsizetype i = 0; i < p.tiles.size(); ++i)
            p.tiles[i].speaker = speakers[i];
        original = p;
        content.setProject(p);
        content.setUndoManager(&undo);
        content.delegates().add(observer);
    }

    const Project& project() const { return *content.project(); }
    std::optional<qint64> speakerOf(qint64 i) const { return project().tiles.at(i).speaker; }

    Project original;
    Content content;
    UndoManager undo;
    std::shared_ptr<RecordingObserver> observer = std::make_shared<RecordingObserver>();
};

TEST_F(ContentSpeakers, MergeKeepsTheFirstTilesSpeakerAndANewTileTakesItsNeighbours)
{
    content.mergeTiles({2, 3}); // speaker 1, then none
    EXPECT_EQ(speakerOf(2), 1);
    content.mergeWithPrevious(2); // 1 takes in 2
    EXPECT_EQ(speakerOf(0), 1);
    EXPECT_EQ(speakerOf(1), 2);
    EXPECT_EQ(project().tiles.at(1).text, QStringLiteral("one two three"));

    content.addTileAfter(1);
    EXPECT_EQ(speakerOf(2), 2);
    content.addTileAfter(4); // after a tile without one
    EXPECT_FALSE(speakerOf(5).has_value());
}

TEST_F(ContentSpeakers, SettingIsOneStepAndSkipsTilesWhoseInterviewLacksTheSpeaker)
{
    const std::optional<qint64> third = content.addSpeaker(0, QString());
    ASSERT_EQ(third, 3);
    EXPECT_EQ(project().interviews.at(0).speakerWithId(3)->name, QStringLiteral("Speaker 3"));
    observer->take();
    const std::size_t steps = undo.undoCount();

    // Interview B has no speaker 3, the tile of no interview none at all.
    content.setSpeaker({0, 1, 3, 4, 5}, 3);
    EXPECT_EQ(undo.undoCount(), steps + 1);
    EXPECT_EQ(observer->take(), (std::vector<Event>{updated({0, 1, 3})}));
    for (qint64 i : {0, 1, 3})
        EXPECT_EQ(speakerOf(i), 3) << i;
    EXPECT_EQ(speakerOf(4), 1);
    EXPECT_FALSE(speakerOf(5).has_value());

    content.setSpeaker({0, 4, 5}, std::nullopt);
    EXPECT_EQ(observer->take(), (std::vector<Event>{updated({0, 4})}));
    ASSERT_TRUE(undo.undo());
    EXPECT_EQ(speakerOf(0), 3);
    EXPECT_EQ(speakerOf(4), 1);
    ASSERT_TRUE(undo.undo());
    EXPECT_EQ(observer->take(), (std::vector<Event>{updated({0, 4}), updated({0, 1, 3})}));
    EXPECT_EQ(project().tiles, original.tiles);

    // An index past the end changes nothing at all; so does a speaker every tile already has.
    content.setSpeaker({0, 6}, 2);
    content.setSpeaker({1}, 2);
    EXPECT_EQ(project().tiles, original.tiles);
    EXPECT_TRUE(observer->take().empty());
}

TEST_F(ContentSpeakers, RemovingClearsItAndUndoPutsItBackOnExactlyThoseTiles)
{
    ASSERT_TRUE(content.removeSpeaker(0, 1));
    EXPECT_EQ(observer->take(), (std::vector<Event>{updated({0, 2})}));
    EXPECT_EQ(project().interviews.at(0).speakerList(), (QList<Speaker>{{2, QStringLiteral("Speaker 2")}}));
    EXPECT_FALSE(speakerOf(0).has_value());
    EXPECT_EQ(speakerOf(1), 2);
    EXPECT_EQ(speakerOf(4), 1) << "the other interview's speaker 1 is another voice";

    // A transcription delivers a tile meanwhile, without an undo step: the undo leaves it.
    Tile delivered = tile(std::nullopt, 900, 950, QStringLiteral("late"));
    content.appendTile(delivered);
    ASSERT_TRUE(undo.undo());
    EXPECT_EQ(observer->take(), (std::vector<Event>{updated({0, 2})}));
    ASSERT_EQ(project().tiles.size(), original.tiles.size() + 1);
    EXPECT_EQ(project().tiles.mid(0, original.tiles.size()), original.tiles);
    // Back to the defaults it had, and so stored no more: the file it came from is written again.
    EXPECT_EQ(project().interviews, original.interviews);

    ASSERT_TRUE(undo.redo());
    EXPECT_FALSE(speakerOf(2).has_value());
    EXPECT_FALSE(content.removeSpeaker(0, 1)) << "gone already";
    EXPECT_FALSE(content.removeSpeaker(7, 2)) << "no such interview";
}

TEST_F(ContentSpeakers, RenamingRedrawsItsTilesAndItsUndoLeavesTheFileAsItWas)
{
    const QByteArray saved = encodeProject(project());
    ASSERT_TRUE(content.renameSpeaker(0, 1, QStringLiteral("Zoé")));
    EXPECT_EQ(observer->take(), (std::vector<Event>{updated({0, 2})}));
    EXPECT_EQ(project().interviews.at(0).speakers,
              (QList<Speaker>{{1, QStringLiteral("Zoé")}, {2, QStringLiteral("Speaker 2")}}));
    EXPECT_FALSE(project().interviews.at(1).speakers.has_value());
    EXPECT_NE(encodeProject(project()), saved);

    ASSERT_TRUE(undo.undo());
    EXPECT_EQ(encodeProject(project()), saved);
    ASSERT_TRUE(undo.redo());
    EXPECT_EQ(project().interviews.at(0).speakerWithId(1)->name, QStringLiteral("Zoé"));

    EXPECT_FALSE(content.renameSpeaker(0, 9, QStringLiteral("x")));
    content.setUndoManager(nullptr);
    EXPECT_FALSE(content.renameSpeaker(0, 2, QStringLiteral("x"))) << "no undo manager, no change";
    EXPECT_FALSE(content.addSpeaker(0, QStringLiteral("x")).has_value());
}

TEST_F(ContentSpeakers, ANewSpeakerTakesNoIdATileStillNames)
{
    // A tile names speaker 5, which the list no longer holds (removed in another program).
    Project p = project();
    p.tiles[3].speaker = 5;
    content.setProject(p);
    EXPECT_EQ(content.addSpeaker(0, QStringLiteral("Max")), 6);
    EXPECT_EQ(content.addSpeaker(1, QStringLiteral("Max")), 3);
    ASSERT_TRUE(undo.undo());
    ASSERT_TRUE(undo.undo());
    EXPECT_FALSE(project().interviews.at(0).speakers.has_value());
}

} // namespace
