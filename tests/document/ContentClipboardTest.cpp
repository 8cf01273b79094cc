#include "ContentFixtures.h"

#include "platform/PreferenceKeys.h"
#include "platform/UndoManager.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

class ContentClipboard : public ::testing::Test {
protected:
    void SetUp() override
    {
        Project p;
        Interview n = interview(0, QStringLiteral("N"));
        n.comment = QStringLiteral("C");
        n.category = QStringLiteral("K");
        p.interviews = {n, interview(1, QStringLiteral("Bare"))};
        p.tiles = {tile(0, 0, 100, QStringLiteral(" le début")), tile(1, 100, 200, QStringLiteral("plain")),
                   tile(std::nullopt, 200, 300, QStringLiteral("orphan")), tile(9, 300, 400, QStringLiteral("gone"))};
        p.tiles[0].notes = QStringLiteral("X");
        original = p;
        content.setProject(p);
        content.setUndoManager(&undo);
        content.setDefaults(prefs);
        content.delegates().add(observer);
    }

    QString copy(qint64 index)
    {
        content.copyTile(index);
        return clipboard.string();
    }

    Project original;
    Content content;
    UndoManager undo;
    MemoryPreferences prefs;
    FakeClipboard clipboard;
    std::shared_ptr<RecordingObserver> observer = std::make_shared<RecordingObserver>();
};

TEST_F(ContentClipboard, FullQuotationWithEveryPartIncluded)
{
    EXPECT_EQ(copy(0), QStringLiteral("\"Le début\"\nN (C) - K\n--------------\nX"));
    EXPECT_EQ(content.project()->tiles[0].done, true);
    EXPECT_EQ(observer->take(), (std::vector<Event>{updated({0})}));
}

TEST_F(ContentClipboard, PreferenceKeysLeaveOutTheirParts)
{
    struct Case {
        bool interview, comment, category, notes;
        const char* expected;
    };
    const Case cases[] = {
        {true, false, false, false, "\"Le début\"\nC - K\n--------------\nX"},
        {false, true, false, false, "\"Le début\"\nN - K\n--------------\nX"},
        {false, false, true, false, "\"Le début\"\nN (C)\n--------------\nX"},
        {false, false, false, true, "\"Le début\"\nN (C) - K"},
        {true, true, true, true, "\"Le début\"\n"},
        {true, true, false, true, "\"Le début\"\n - K"},
    };
    for (const Case& c : cases) {
        prefs.setBoolean(prefs::checkInterview, c.interview);
        prefs.setBoolean(prefs::checkComment, c.comment);
        prefs.setBoolean(prefs::checkCategory, c.category);
        prefs.setBoolean(prefs::checkNotes, c.notes);
        EXPECT_EQ(copy(0), QString::fromUtf8(c.expected));
    }
}

TEST_F(ContentClipboard, ReadsTheSettingsStoreWithItsFallbacks)
{
    // A fresh store reads every key as false: every part included.
    SettingsPreferences store(freshDir() + QStringLiteral("/prefs.ini"));
    content.setDefaults(store);
    EXPECT_EQ(copy(0), QStringLiteral("\"Le début\"\nN (C) - K\n--------------\nX"));
    store.setBoolean(prefs::checkNotes, true);
    EXPECT_EQ(copy(0), QStringLiteral("\"Le début\"\nN (C) - K"));
}

TEST_F(ContentClipboard, QuotedTextEdgeCases)
{
    struct Case {
        const char* text;
        const char* quoted;
    };
    const Case cases[] = {
        {"", "\"\""},
        {" ", "\"\""},
        {"  two spaces", "\" two spaces\""}, // one space stays, so nothing is capitalised
        {"ßtraße", "\"SStraße\""},
        {"e\xCC\x81t\xC3\xA9", "\"E\xCC\x81t\xC3\xA9\""}, // e + combining acute, capitalised whole
        {"\r\nline", "\"Line\""},                          // CR LF is one character
        {"\xEF\xAC\x81ne", "\"FIne\""},                    // the fi ligature maps to two letters
        {"\xC3\xA9t\xC3\xA9", "\"\xC3\x89t\xC3\xA9\""},
        {"1abc", "\"1abc\""},
        {"\xF0\x9D\x90\x9A x", "\"\xF0\x9D\x90\x9A x\""}, // a letter beyond the BMP with no upper case
        {"\xF0\x90\x90\xA8x", "\"\xF0\x90\x90\x80x\""},   // Deseret small long i -> capital
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Tile t = tile(std::nullopt, 0, 1, QString::fromUtf8(c.text));
        EXPECT_EQ(Content::quotation(t, nullptr, prefs), QString::fromUtf8(c.quoted) + u'\n');
    }
}

TEST_F(ContentClipboard, SourceLineAndNotesDependOnWhatIsPresent)
{
    // No interview (none given, or its id matches none): the source line is a bare line feed.
    EXPECT_EQ(copy(2), QStringLiteral("\"Orphan\"\n"));
    EXPECT_EQ(copy(3), QStringLiteral("\"Gone\"\n"));
    EXPECT_EQ(copy(1), QStringLiteral("\"Plain\"\nBare"));

    // Empty comment and category count as absent; empty notes still bring their separator.
    Project p = original;
    p.interviews[0].comment = QString();
    p.interviews[0].category = QString();
    p.tiles[0].notes = QString();
    content.setProject(p);
    EXPECT_EQ(copy(0), QStringLiteral("\"Le début\"\nN\n--------------\n"));
}

TEST_F(ContentClipboard, CopyingFlipsDoneAndUndoGivesBackTheTileWhole)
{
    copy(0);
    EXPECT_EQ(content.project()->tiles[0].done, true);
    copy(0);
    EXPECT_EQ(content.project()->tiles[0].done, false);
    observer->take();
    ASSERT_TRUE(undo.undo()); // the state after the first copy
    EXPECT_EQ(content.project()->tiles[0].done, true);
    EXPECT_EQ(observer->take(), (std::vector<Event>{updated({0})}));
    ASSERT_TRUE(undo.undo());
    EXPECT_EQ(*content.project(), original); // done absent again, not false
    EXPECT_FALSE(undo.canUndo());
}

TEST_F(ContentClipboard, AnIndexOutsideTheListLeavesTheClipboardEmpty)
{
    clipboard.setString(QStringLiteral("old"));
    content.copyTile(4);
    EXPECT_EQ(clipboard.clears, 1);
    EXPECT_FALSE(clipboard.text.has_value());
    EXPECT_EQ(*content.project(), original);
    EXPECT_FALSE(undo.canUndo());
    EXPECT_TRUE(observer->take().empty());
}

} // namespace
