// Who speaks, set from the keyboard while typing and with the mouse, shown at the start of each
// row and on the board's cards, and chosen in the filter bar.

#include "WorkspaceWindowFixture.h"
#include "ui/FilterBar.h"
#include "ui/KanbanTileModel.h"
#include "ui/SpeakerColors.h"
#include "ui/SpeakerMenu.h"

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace quorvel {
namespace {

using Ids = QList<std::optional<qint64>>;

// Bob's interview names its two voices; Anne's has the two defaults (ids 1 and 2).
Project twoInterviews()
{
    Project p = test::tenTiles();
    p.interviews[1].speakers = QList<Speaker>{{7, QStringLiteral("Bob")}, {8, QStringLiteral("Interviewer")}};
    return p;
}

struct SpeakerWindow : test::OpenWindow {
    SpeakerWindow() : OpenWindow(twoInterviews())
    {
        QApplication::setActiveWindow(&window);
        window.table()->setFocus();
    }
    Ids speakers() const
    {
        Ids out;
        for (const Tile& t : project().tiles)
            out << t.speaker;
        return out;
    }
    QVariant label(qint64 row, int role = SpeakerNameRole) const { return window.tileModel()->index(int(row), 0).data(role); }
    GrowingTextEdit* typeInto(qint64 row)
    {
        window.selectRows({row});
        window.table()->setCurrentIndex(cell(row, 0));
        QTest::keyClick(window.table(), Qt::Key_F2);
        for (auto* editor : window.table()->viewport()->findChildren<GrowingTextEdit*>()) {
            if (editor->isVisible())
                return editor;
        }
        return nullptr;
    }
};

TEST(SpeakerKeysTest, AltDigitsWhileTypingSetTheSpeakerAndLeaveTheTypingAndTheCaret)
{
    SpeakerWindow w;
    GrowingTextEdit* editor = w.typeInto(1);
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral(" plus"));
    QTest::keyClick(editor, Qt::Key_Left);
    QTest::keyClick(editor, Qt::Key_Left);
    const int caret = editor->textCursor().position();
    ASSERT_EQ(caret, 9);
    ASSERT_FALSE(w.undo.canUndo());

    const struct {
        Qt::Key key;
        std::optional<qint64> speaker;
        const char* label;
    } presses[] = {
        {Qt::Key_2, 2, "Speaker 2"},
        {Qt::Key_0, std::nullopt, ""},
        {Qt::Key_1, 1, "Speaker 1"},
        {Qt::Key_3, 1, "Speaker 1"}, // Anne's interview has two speakers: the third place does nothing
        {Qt::Key_2, 2, "Speaker 2"},
    };
    for (const auto& press : presses) {
        SCOPED_TRACE(QKeySequence(Qt::ALT | press.key).toString().toStdString());
        QTest::keyClick(editor, press.key, Qt::AltModifier);
        EXPECT_EQ(w.speakers(), (Ids{std::nullopt, press.speaker, std::nullopt, std::nullopt, std::nullopt,
                                     std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt}));
        EXPECT_EQ(w.label(1).toString(), QString::fromLatin1(press.label));
        ASSERT_TRUE(editor->isVisible()) << "the editor stays open";
        EXPECT_EQ(editor->toPlainText(), QStringLiteral("tile 1 plus"));
        EXPECT_EQ(editor->textCursor().position(), caret);
        EXPECT_EQ(w.project().tiles.at(1).text, QStringLiteral("tile 1")) << "nothing typed is stored by the key";
    }
    EXPECT_EQ(w.label(1, SpeakerColorRole).value<QColor>(), speakerColor(2));
    EXPECT_EQ(w.label(0).toString(), QString()) << "a tile without a speaker shows no label";
    EXPECT_FALSE(w.label(0, SpeakerColorRole).isValid());

    // Undo takes back the last key alone: the typing stays in the editor, then Return stores it.
    w.undoOnce();
    EXPECT_EQ(w.project().tiles.at(1).speaker, 1);
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("tile 1 plus"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(w.project().tiles.at(1).text, QStringLiteral("tile 1 plus"));
    EXPECT_EQ(w.project().tiles.at(1).speaker, 1);
    // And the text's own step leaves the speaker.
    w.undoOnce();
    EXPECT_EQ(w.project().tiles.at(1).text, QStringLiteral("tile 1"));
    EXPECT_EQ(w.project().tiles.at(1).speaker, 1);
}

TEST(SpeakerKeysTest, TheCommandsActOnTheSelectedRowsEachInItsInterviewAsOneStep)
{
    SpeakerWindow w;
    // Tiles 4 and 5 are Anne's, 6 and 7 Bob's: the first place is a different speaker in each.
    w.window.selectRows({4, 5, 6, 7});
    w.window.speakerMenu()->speaker(1)->trigger();
    EXPECT_EQ(w.speakers(), (Ids{std::nullopt, std::nullopt, std::nullopt, std::nullopt, 1, 1, 7, 7, std::nullopt,
                                 std::nullopt}));
    EXPECT_EQ(w.label(6).toString(), QStringLiteral("Bob"));
    EXPECT_EQ(w.label(6, SpeakerColorRole).value<QColor>(), speakerColor(7));
    w.undoOnce();
    EXPECT_EQ(w.speakers(), Ids(10, std::nullopt)) << "one step for both interviews";

    // The menu names the speakers of the tile the commands act on.
    w.window.selectRows({6});
    w.window.speakerMenu()->updateActions();
    EXPECT_EQ(w.window.speakerMenu()->speaker(2)->text(), QStringLiteral("Interviewer"));
    EXPECT_EQ(w.window.speakerMenu()->speaker(3)->text(), QStringLiteral("Speaker 3"));
    // The row's context menu offers the same, by name, and "No speaker".
    QMenu context;
    w.window.speakerMenu()->addChoicesTo(&context);
    QStringList offered;
    for (QAction* a : context.actions())
        offered << a->text().section(QLatin1Char('\t'), 0, 0);
    EXPECT_EQ(offered, (QStringList{QStringLiteral("Bob"), QStringLiteral("Interviewer"), QStringLiteral("No speaker")}));
    context.actions().at(1)->trigger();
    EXPECT_EQ(w.project().tiles.at(6).speaker, 8);

    // Only the rows the user sees: with the star filter on, selecting all selects tiles 2 and 7.
    w.window.starButton()->click();
    w.window.table()->selectAll();
    ASSERT_EQ(w.window.selectedRows(), (QList<qint64>{2, 7}));
    QTest::keyClick(w.window.table(), Qt::Key_2, Qt::AltModifier);
    EXPECT_EQ(w.speakers(), (Ids{std::nullopt, std::nullopt, 2, std::nullopt, std::nullopt, std::nullopt, 8, 8,
                                 std::nullopt, std::nullopt}));
}

TEST(SpeakerKeysTest, ARenameRepaintsTheRowsAndTheBoardCardsShowTheLabelToo)
{
    SpeakerWindow w;
    w.window.selectRows({0, 1});
    w.window.speakerMenu()->speaker(2)->trigger();
    QSignalSpy changed(w.window.tileModel(), &QAbstractItemModel::dataChanged);
    ASSERT_TRUE(w.content->renameSpeaker(1, 2, QStringLiteral("Anne")));
    EXPECT_EQ(w.label(0).toString(), QStringLiteral("Anne"));
    QList<int> rows;
    for (const QList<QVariant>& args : changed) {
        for (int r = args.at(0).toModelIndex().row(); r <= args.at(1).toModelIndex().row(); ++r)
            rows << r;
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    EXPECT_EQ(rows, (QList<int>{0, 1})) << "only the rows of that speaker's tiles";

    KanbanTileModel cards(*w.content);
    cards.reload();
    EXPECT_EQ(cards.index(1, 0).data(SpeakerNameRole).toString(), QStringLiteral("Anne"));
    EXPECT_EQ(cards.index(1, 0).data(SpeakerColorRole).value<QColor>(), speakerColor(2));
    EXPECT_EQ(cards.index(2, 0).data(SpeakerNameRole).toString(), QString());
}

TEST(SpeakerKeysTest, TheSpeakerFilterListsTheNamesWithTheirCountsAndCombinesWithTheStar)
{
    SpeakerWindow w;
    w.window.selectRows({1, 2, 7});
    w.window.speakerMenu()->speaker(2)->trigger(); // Anne's tiles 1 and 2 get Speaker 2, Bob's 7 "Interviewer"
    QComboBox* speakers = w.window.filterBar()->speakerPopup();
    QStringList items;
    for (int i = 0; i < speakers->count(); ++i)
        items << speakers->itemText(i);
    EXPECT_EQ(items, (QStringList{QStringLiteral("All speakers"), QStringLiteral("Speaker 1 (0)"),
                                  QStringLiteral("Speaker 2 (2)"), QStringLiteral("Bob (0)"),
                                  QStringLiteral("Interviewer (1)"), QStringLiteral("No speaker (7)")}));

    speakers->setCurrentIndex(2);
    emit speakers->activated(2);
    EXPECT_EQ(w.window.shownRows(), (QList<qint64>{1, 2}));
    // The star filter on top: tile 2 alone; the counts follow the other choices.
    w.window.starButton()->click();
    EXPECT_EQ(w.window.shownRows(), (QList<qint64>{2}));
    EXPECT_EQ(speakers->currentText(), QStringLiteral("Speaker 2 (1)"));
    EXPECT_EQ(speakers->itemText(4), QStringLiteral("Interviewer (1)"));
    EXPECT_EQ(speakers->itemText(5), QStringLiteral("No speaker (0)"));
}

} // namespace
} // namespace quorvel
