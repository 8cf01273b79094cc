// The player's keys in the document window, over a player that prerolls late as a real pipeline
// does: the user's presses decide what is heard, whatever the pipeline had finished. And the
// Playback menu offers only what can act.

#include "WorkspaceWindowFixture.h"
#include "support/FakeAudioBackend.h"
#include "support/TestWait.h"
#include "ui/PlaybackMenu.h"
#include "ui/PlayerControls.h"
#include "ui/ProjectEditorDialog.h"
#include "workspace/PrefViewView.h"
#include "workspace/SharedPlayer.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace quorvel {
namespace {

// Anne's tiles (0-5) have audio, Bob's (6-9) come from a Word document and have none.
Project withAnnesAudio()
{
    Project p = test::tenTiles();
    p.interviews[0].audioData = SharedBytes(QByteArrayLiteral("Anne's recording"));
    return p;
}

class PlayerKeysTest : public ::testing::Test {
protected:
    PlayerKeysTest()
    {
        SharedPlayer::instance().reset();
        backend->prerollLate = true;
        SharedPlayer::instance().setBackend(backend);
        w = std::make_unique<test::OpenWindow>(withAnnesAudio());
    }
    ~PlayerKeysTest() override
    {
        w.reset();
        SharedPlayer::instance().reset();
    }
    void clickTile(qint64 row)
    {
        const QModelIndex index = w->cell(row, 0);
        w->window.table()->scrollTo(index);
        QTest::mouseClick(w->window.table()->viewport(), Qt::LeftButton, {}, w->window.table()->visualRect(index).center());
    }
    void press(Qt::Key key) { QTest::keyClick(&w->window, key); }
    test::FakeAudioPlayer& player() const { return *backend->last; }
    QString symbol() const { return w->window.playerControls()->playSymbol(); }

    std::shared_ptr<test::FakeAudioBackend> backend = std::make_shared<test::FakeAudioBackend>();
    std::unique_ptr<test::OpenWindow> w;
};

TEST_F(PlayerKeysTest, PresssesBeforeThePrerollDecideWhatIsHeardOnceItEnds)
{
    clickTile(2); // 10 s: the player waits at 9 s
    ASSERT_EQ(backend->attempts, 1);
    EXPECT_EQ(player().requested.last(), 9.0);
    EXPECT_FALSE(player().prerolled);

    press(Qt::Key_F5);
    EXPECT_EQ(symbol(), QStringLiteral("pause.fill"));
    EXPECT_FALSE(player().sounding()) << "still prerolling";
    player().prerolled = true;
    EXPECT_TRUE(player().sounding()) << "the Play pressed before the preroll is honoured";
    EXPECT_EQ(backend->attempts, 1) << "the press prepared nothing anew";

    press(Qt::Key_F5);
    EXPECT_FALSE(player().sounding());
    EXPECT_EQ(symbol(), QStringLiteral("play.fill"));

    // Presses while a new position prerolls: the last one counts, each shown as it comes.
    const struct {
        qint64 row;
        int presses;
        bool heard;
    } cases[] = {{4, 3, true}, {1, 2, false}, {3, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.presses << " presses on tile " << c.row);
        if (player().isPlaying())
            press(Qt::Key_F5);
        clickTile(c.row);
        ASSERT_FALSE(player().prerolled);
        player().calls.clear();
        for (int i = 0; i < c.presses; ++i) {
            press(Qt::Key_F5);
            EXPECT_EQ(symbol(), i % 2 == 0 ? QStringLiteral("pause.fill") : QStringLiteral("play.fill"));
        }
        EXPECT_EQ(player().calls.size(), c.presses) << player().calls.join(u' ').toStdString();
        player().prerolled = true;
        EXPECT_EQ(player().sounding(), c.heard);
    }
    EXPECT_EQ(backend->attempts, 1) << "the same audio keeps its player";
}

TEST_F(PlayerKeysTest, ThePlaybackMenuIsDisabledOnATileWithoutAudioAndTheLabelFollowsARename)
{
    PlaybackMenu* menu = w->window.playbackMenu();
    EXPECT_FALSE(menu->playPause()->isEnabled()) << "nothing selected, nothing loaded";

    clickTile(7); // Bob's: no audio
    EXPECT_TRUE(w->window.playerControls()->isHidden());
    for (QAction* a : {menu->playPause(), menu->playTile(), menu->skipBack(), menu->skipForward(), menu->faster()})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    press(Qt::Key_F5);
    EXPECT_EQ(backend->attempts, 0);

    clickTile(1);
    for (QAction* a : {menu->playPause(), menu->playTile(), menu->skipBack(), menu->skipForward(), menu->faster()})
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    EXPECT_EQ(w->window.playerControls()->label()->text(), QStringLiteral("Anne (00:00:04)"));

    // While Anne is heard, Bob's tile leaves the controls to her audio, and F5 pauses it.
    player().prerolled = true;
    press(Qt::Key_F5);
    clickTile(8);
    EXPECT_TRUE(menu->playPause()->isEnabled());
    EXPECT_FALSE(menu->playTile()->isEnabled());
    press(Qt::Key_F5);
    EXPECT_FALSE(player().isPlaying());

    // Renamed in the project editor: the label says the new name once the editor closes.
    clickTile(1);
    w->window.editorAction()->trigger();
    ProjectEditorDialog* editor = w->window.projectEditor();
    ASSERT_NE(editor, nullptr);
    QLineEdit* name = editor->field(PrefViewView::Field::InterviewName);
    ASSERT_EQ(name->text(), QStringLiteral("Anne"));
    name->setFocus(Qt::MouseFocusReason);
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Annette"));
    QTest::keyClick(name, Qt::Key_Return);
    ASSERT_EQ(w->project().interviews[0].name, QStringLiteral("Annette"));
    editor->reject();
    ASSERT_TRUE(test::waitFor([&] { return w->window.projectEditor() == nullptr; }));
    EXPECT_EQ(w->window.playerControls()->label()->text(), QStringLiteral("Annette (00:00:04)"));
}

} // namespace
} // namespace quorvel
