#include "ContentFixtures.h"

#include "platform/UndoManager.h"

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

Project projectWith(const QStringList& names)
{
    Project p;
    qint64 id = 0;
    for (const QString& name : names)
        p.interviews.append(interview(id++, name));
    if (id > 0)
        p.lastID = id - 1;
    return p;
}

TEST(ContentInterviews, NextInterviewIdIsNeverReused)
{
    Content content;
    EXPECT_EQ(content.nextInterviewId(), 0);
    EXPECT_EQ(content.project()->lastID, 0);
    EXPECT_EQ(content.nextInterviewId(), 1);

    // Deleting the only interview keeps lastID: the next one gets lastID + 1.
    FakeAlerts alerts(true);
    Project p = projectWith({QStringLiteral("only")});
    p.lastID = 4;
    p.interviews[0].id = 4;
    p.tiles = {tile(4, 0, 1, QStringLiteral("a")), tile(4, 1, 2, QStringLiteral("b"))};
    content.setProject(p);
    ASSERT_TRUE(content.deleteInterview(0));
    EXPECT_TRUE(content.project()->tiles.isEmpty());
    EXPECT_TRUE(content.project()->interviews.isEmpty());
    EXPECT_EQ(content.nextInterviewId(), 5);

    content.setProject(std::nullopt);
    EXPECT_EQ(content.nextInterviewId(), std::nullopt);
}

TEST(ContentInterviews, TagAndCategoryLists)
{
    Project p = projectWith({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
    Content empty(p);
    EXPECT_EQ(empty.allTags(), QStringList{QString()});
    EXPECT_EQ(empty.allCategories(), QStringList{QString()});

    p.interviews[0].category = QStringLiteral("Y");
    p.interviews[2].category = QStringLiteral("X");
    p.interviews[3].category = QStringLiteral("Y");
    p.tiles = {tile(0, 0, 1, {}), tile(0, 1, 2, {})};
    p.tiles[0].tags = {QStringLiteral("b"), QStringLiteral("a")};
    p.tiles[1].tags = {QStringLiteral("b"), QStringLiteral("B")};
    Content content(p);
    EXPECT_EQ(content.allCategories(), (QStringList{QString(), QStringLiteral("Y"), QStringLiteral("X")}));
    EXPECT_EQ(content.allTags(), (QStringList{QString(), QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("b")}));

    // Code-point order, also beyond the Basic Multilingual Plane (where UTF-16 order differs).
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // U+1F600
    const QString privateUse = QString(QChar(0xE000));
    p.tiles[1].tags = {emoji, privateUse, QStringLiteral("é"), QStringLiteral("z")};
    content.setProject(p);
    EXPECT_EQ(content.allTags(), (QStringList{QString(), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("z"),
                                              QStringLiteral("é"), privateUse, emoji}));
}

TEST(ContentInterviews, DocumentName)
{
    struct Case {
        const char* client;
        const char* name;
        std::optional<QString> phase;
        const char* expected;
        std::optional<QString> phaseAfter;
    };
    const Case cases[] = {
        {"ACME", "Study", QString(), "ACME_Study", std::nullopt},
        {"ACME", "Study", QStringLiteral("P2"), "ACME_Study_P2", QStringLiteral("P2")},
        {"", "", std::nullopt, "_", std::nullopt},
    };
    for (const Case& c : cases) {
        Project p;
        p.client = QString::fromUtf8(c.client);
        p.projectName = QString::fromUtf8(c.name);
        p.phase = c.phase;
        Content content(p);
        EXPECT_EQ(content.documentName(), QString::fromUtf8(c.expected));
        EXPECT_EQ(content.project()->phase, c.phaseAfter);
    }
}

TEST(ContentInterviews, DeletionsAskFirstAndChangeNothingWhenRefused)
{
    Project p = projectWith({QStringLiteral("A"), QStringLiteral("A")});
    p.interviews[0].category = QStringLiteral("K");
    p.interviews[1].category = QStringLiteral("K");
    p.tiles = {tile(0, 0, 1, QStringLiteral("first")), tile(std::nullopt, 1, 2, QStringLiteral("loose")),
               tile(1, 0, 1, QStringLiteral("second")), tile(0, 1, 2, QStringLiteral("first again"))};
    p.tiles[0].tags = {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("x")};
    UndoManager undo;

    {
        FakeAlerts refuse(false);
        Content content(p);
        content.setUndoManager(&undo);
        EXPECT_FALSE(content.deleteInterview(1));
        EXPECT_FALSE(content.deleteCategory(QStringLiteral("K")));
        EXPECT_FALSE(content.removeTag(QStringLiteral("x")));
        EXPECT_EQ(*content.project(), p);
        EXPECT_FALSE(undo.canUndo());
        const std::vector<Shown> asked = {
            {QStringLiteral("Remove interview ?"), QStringLiteral("Delete A"), QStringLiteral("Delete")},
            {QStringLiteral("Remove category ?"), QStringLiteral("Delete K"), QStringLiteral("Delete")},
            {QStringLiteral("Remove tag ?"), QStringLiteral("Delete x"), QStringLiteral("Delete")},
        };
        EXPECT_EQ(refuse.confirmations, asked);
        EXPECT_FALSE(content.deleteInterview(2)); // past the end: not even asked
        EXPECT_EQ(refuse.confirmations.size(), asked.size());
    }

    FakeAlerts confirm(true);
    Content content(p);
    content.setUndoManager(&undo);
    auto observer = std::make_shared<RecordingObserver>();
    content.delegates().add(observer);

    // Of two interviews named A, the second goes with its tiles; the first and loose tiles stay.
    ASSERT_TRUE(content.deleteInterview(1));
    ASSERT_EQ(content.project()->interviews.size(), 1);
    EXPECT_EQ(content.project()->interviews[0].id, 0);
    QStringList texts;
    for (const Tile& t : content.project()->tiles)
        texts << t.text;
    EXPECT_EQ(texts, (QStringList{QStringLiteral("first"), QStringLiteral("loose"), QStringLiteral("first again")}));

    ASSERT_TRUE(content.removeTag(QStringLiteral("x")));
    EXPECT_EQ(content.project()->tiles[0].tags, QStringList{QStringLiteral("y")});
    ASSERT_TRUE(content.deleteCategory(QStringLiteral("K")));
    EXPECT_FALSE(content.project()->interviews[0].category.has_value());
    EXPECT_TRUE(observer->events.empty());
    EXPECT_FALSE(undo.canUndo()); // the editor registers these steps
}

// What a transcription does to the project: a new interview, then its tiles, with no undo step.
void addTranscribedInterview(Content& content, const QString& name, int tiles)
{
    const qint64 id = *content.nextInterviewId();
    Project p = *content.project();
    p.interviews.append(interview(id, name));
    content.setProject(std::move(p));
    for (int n = 0; n < tiles; ++n)
        content.appendTile(tile(std::nullopt, n * 100, n * 100 + 90, QStringLiteral("heard %1").arg(n)));
}

TEST(ContentInterviews, DeletionsRegisterTheirUndoStepOnlyWhenAskedAndWithAnUndoManager)
{
    FakeAlerts confirm(true);
    Project p = projectWith({QStringLiteral("A"), QStringLiteral("B")});
    p.tiles = {tile(0, 0, 1, QStringLiteral("a"))};
    p.tiles[0].tags = {QStringLiteral("t")};
    Content content(p);
    ASSERT_TRUE(content.removeTag(QStringLiteral("t"), Content::RemovalUndo{})); // no undo manager: no step, still removed
    EXPECT_TRUE(content.project()->tiles[0].tags.isEmpty());
    UndoManager undo;
    content.setUndoManager(&undo);
    ASSERT_TRUE(content.deleteInterview(1));
    EXPECT_FALSE(undo.canUndo());

    int editor = 0, reloads = 0;
    ASSERT_TRUE(content.deleteInterview(0, Content::RemovalUndo{&editor, QStringLiteral("interview deletion"),
                                                                [&] { ++reloads; }}));
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("interview deletion"));
    ASSERT_TRUE(undo.undo());
    EXPECT_EQ(content.project()->interviews.size(), 1);
    ASSERT_EQ(content.project()->tiles.size(), 1);
    EXPECT_EQ(content.project()->tiles[0].text, QStringLiteral("a"));
    ASSERT_TRUE(undo.redo());
    EXPECT_TRUE(content.project()->interviews.isEmpty());
    EXPECT_EQ(reloads, 2);
    undo.removeAllActions(&editor);
    EXPECT_FALSE(undo.canUndo());
}

// Delete a tag, have a new interview transcribed and rename the first one, then undo the
// deletion: the tag comes back where it was, and the new interview, its tiles and the rename stay.
TEST(ContentInterviews, UndoingATagRemovalKeepsWhatWasTranscribedAndRenamedSince)
{
    FakeAlerts confirm(true);
    Project p = projectWith({QStringLiteral("A")});
    p.tiles = {tile(0, 0, 10, QStringLiteral("a")), tile(0, 10, 20, QStringLiteral("b")), tile(0, 20, 30, QStringLiteral("c"))};
    p.tiles[0].tags = {QStringLiteral("t"), QStringLiteral("u")};
    p.tiles[2].tags = {QStringLiteral("u"), QStringLiteral("t"), QStringLiteral("v"), QStringLiteral("t")};
    Content content(p);
    UndoManager undo;
    content.setUndoManager(&undo);
    auto observer = std::make_shared<RecordingObserver>();
    content.delegates().add(observer);

    ASSERT_TRUE(content.removeTag(QStringLiteral("t"), Content::RemovalUndo{}));
    addTranscribedInterview(content, QStringLiteral("B"), 3);
    ASSERT_TRUE(content.renameInterview(0, QStringLiteral("A2")));
    const Project later = *content.project();

    ASSERT_TRUE(undo.undo());
    Project expected = later;
    expected.tiles[0].tags = p.tiles[0].tags;
    expected.tiles[2].tags = p.tiles[2].tags;
    EXPECT_EQ(*content.project(), expected);
    EXPECT_EQ(content.project()->interviews.size(), 2);
    EXPECT_EQ(content.project()->tiles.size(), 6);
    EXPECT_EQ(content.project()->interviews[0].name, QStringLiteral("A2"));

    ASSERT_TRUE(undo.redo());
    EXPECT_EQ(*content.project(), later);
    EXPECT_TRUE(observer->events.empty());
}

TEST(ContentInterviews, UndoingAnInterviewDeletionPutsItsTilesBackAtTheirPlacesBeforeLaterOnes)
{
    FakeAlerts confirm(true);
    Project p = projectWith({QStringLiteral("A"), QStringLiteral("B")});
    // Interleaved, as tiles moved by hand leave them.
    p.tiles = {tile(0, 0, 1, QStringLiteral("a0")), tile(1, 0, 1, QStringLiteral("b0")), tile(0, 1, 2, QStringLiteral("a1")),
               tile(1, 1, 2, QStringLiteral("b1")), tile(1, 2, 3, QStringLiteral("b2"))};
    Content content(p);
    UndoManager undo;
    content.setUndoManager(&undo);

    ASSERT_TRUE(content.deleteInterview(1, Content::RemovalUndo{}));
    EXPECT_EQ(content.project()->tiles.size(), 2);
    addTranscribedInterview(content, QStringLiteral("B"), 2); // takes the deleted one's name
    ASSERT_TRUE(undo.undo());

    const Project& now = *content.project();
    ASSERT_EQ(now.tiles.size(), 7);
    EXPECT_EQ(now.tiles.mid(0, 5), p.tiles);
    EXPECT_EQ(now.tiles[5].interviewId, 2);
    EXPECT_EQ(now.tiles[6].interviewId, 2);
    ASSERT_EQ(now.interviews.size(), 3);
    EXPECT_EQ(now.interviews[1].id, 1);
    EXPECT_EQ(now.interviews[1].name, QStringLiteral("B*")); // names stay distinct
    EXPECT_EQ(now.interviews[2].name, QStringLiteral("B"));

    ASSERT_TRUE(undo.redo());
    EXPECT_EQ(content.project()->interviews.size(), 2);
    EXPECT_EQ(content.project()->tiles.size(), 4);
    EXPECT_FALSE(content.project()->interviewWithId(1));
}

TEST(ContentInterviews, UndoingACategoryDeletionLeavesAnInterviewGivenAnotherSince)
{
    FakeAlerts confirm(true);
    Project p = projectWith({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    p.interviews[0].category = QStringLiteral("K");
    p.interviews[1].category = QStringLiteral("K");
    p.interviews[2].category = QStringLiteral("L");
    Content content(p);
    UndoManager undo;
    content.setUndoManager(&undo);

    ASSERT_TRUE(content.deleteCategory(QStringLiteral("K"), Content::RemovalUndo{}));
    content.updateInterviewDetails(1, std::nullopt, p.interviews[1].date, QStringLiteral("M"));
    addTranscribedInterview(content, QStringLiteral("D"), 0);
    ASSERT_TRUE(undo.undo());
    const Project& now = *content.project();
    EXPECT_EQ(now.interviews[0].category, QStringLiteral("K"));
    EXPECT_EQ(now.interviews[1].category, QStringLiteral("M"));
    EXPECT_EQ(now.interviews[2].category, QStringLiteral("L"));
    EXPECT_FALSE(now.interviews[3].category);
}

// A tile the tag was taken from is gone by a step that was dropped since: the undo puts the tag
// back on the others and leaves alone the tile that now stands at that place.
TEST(ContentInterviews, UndoingATagRemovalRestoresWhatItCanWhenATileIsGone)
{
    FakeAlerts confirm(true);
    Project p = projectWith({QStringLiteral("A")});
    p.tiles = {tile(0, 0, 10, QStringLiteral("a")), tile(0, 10, 20, QStringLiteral("b")), tile(0, 20, 30, QStringLiteral("c"))};
    p.tiles[0].tags = {QStringLiteral("t")};
    p.tiles[1].tags = {QStringLiteral("t")};
    Content content(p);
    UndoManager undo;
    content.setUndoManager(&undo);

    int editor = 0;
    ASSERT_TRUE(content.removeTag(QStringLiteral("t"), Content::RemovalUndo{&editor, {}, {}}));
    content.deleteTile(1);
    // The tile deletion's own step goes, as when the window that made it closes.
    undo.removeAllActions(&content);
    ASSERT_TRUE(undo.undo());
    ASSERT_EQ(content.project()->tiles.size(), 2);
    EXPECT_EQ(content.project()->tiles[0].tags, QStringList{QStringLiteral("t")});
    EXPECT_TRUE(content.project()->tiles[1].tags.isEmpty()); // "c" stands where "b" was
}

TEST(ContentInterviews, RenamesOfCategoriesAndTags)
{
    Project p = projectWith({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    p.interviews[0].category = QStringLiteral("K");
    p.interviews[2].category = QStringLiteral("K");
    p.tiles = {tile(0, 0, 1, {}), tile(0, 1, 2, {})};
    p.tiles[0].tags = {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("x")};
    p.tiles[1].tags = {QStringLiteral("y")};
    Content content(p);
    UndoManager undo;
    content.setUndoManager(&undo);

    content.renameTag(QStringLiteral("x"), QStringLiteral("z"));
    EXPECT_EQ(content.project()->tiles[0].tags, (QStringList{QStringLiteral("z"), QStringLiteral("y"), QStringLiteral("x")}));
    EXPECT_EQ(content.project()->tiles[1].tags, QStringList{QStringLiteral("y")});

    content.renameCategory(QStringLiteral("K"), QStringLiteral("L"));
    EXPECT_EQ(content.allCategories(), (QStringList{QString(), QStringLiteral("L")}));
    // Absent matches absent: interviews without category get one.
    content.renameCategory(std::nullopt, QStringLiteral("M"));
    EXPECT_EQ(content.project()->interviews[1].category, QStringLiteral("M"));
    // An emptied field removes the category, without asking.
    FakeAlerts alerts(false);
    content.renameCategory(QStringLiteral("L"), std::nullopt);
    EXPECT_FALSE(content.project()->interviews[0].category.has_value());
    EXPECT_FALSE(content.project()->interviews[2].category.has_value());
    EXPECT_TRUE(alerts.confirmations.empty());
    EXPECT_FALSE(undo.canUndo());
}

TEST(ContentInterviews, RenameInterviewRefusesAUsedNameExactly)
{
    Project p = projectWith({QStringLiteral("Alice"), QStringLiteral("Bob")});
    Content content(p);
    EXPECT_TRUE(content.renameInterview(0, QStringLiteral("Alice")));  // its own name
    EXPECT_FALSE(content.renameInterview(0, QStringLiteral("Bob")));   // taken
    EXPECT_EQ(content.project()->interviews[0].name, QStringLiteral("Alice"));
    EXPECT_TRUE(content.renameInterview(0, QStringLiteral("bob")));    // case matters
    EXPECT_EQ(content.project()->interviews[0].name, QStringLiteral("bob"));
    EXPECT_FALSE(content.renameInterview(2, QStringLiteral("Carol"))); // no such position
    EXPECT_FALSE(content.renameInterview(-1, QStringLiteral("Carol")));
}

TEST(ContentInterviews, UpdateInterviewDetailsStoresEmptyTextsAsAbsent)
{
    Content content(projectWith({QStringLiteral("A")}));
    const Date when{123.5};
    content.updateInterviewDetails(0, QStringLiteral("c"), when, QStringLiteral("K"));
    const Interview& i = content.project()->interviews[0];
    EXPECT_EQ(i.comment, QStringLiteral("c"));
    EXPECT_EQ(i.category, QStringLiteral("K"));
    EXPECT_EQ(i.date, when);
    content.updateInterviewDetails(0, QString(), Date{-5}, QString());
    EXPECT_FALSE(content.project()->interviews[0].comment.has_value());
    EXPECT_FALSE(content.project()->interviews[0].category.has_value());
    EXPECT_EQ(content.project()->interviews[0].date, Date{-5});
    const Project before = *content.project();
    content.updateInterviewDetails(1, QStringLiteral("c"), when, std::nullopt);
    EXPECT_EQ(*content.project(), before);
}

TEST(ContentInterviews, MakeInterviewNamesUnique)
{
    Content content(projectWith({QStringLiteral("A"), QStringLiteral("A"), QStringLiteral(""), QStringLiteral("A"),
                                 QStringLiteral("A*"), QStringLiteral("B")}));
    content.makeInterviewNamesUnique();
    QStringList names;
    for (const Interview& i : content.project()->interviews)
        names << i.name;
    EXPECT_EQ(names, (QStringList{QStringLiteral("A"), QStringLiteral("A*"), QStringLiteral("*"), QStringLiteral("A**"),
                                  QStringLiteral("A***"), QStringLiteral("B")}));
}

} // namespace
