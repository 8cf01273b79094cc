// The document window while a long interview is transcribed: the Cancel button beside the
// progress (clicked, or Escape while it has the focus) and closing the window both stop the
// engine and keep the tiles it delivered.

#include "WorkspaceWindowFixture.h"
#include "support/TestWait.h"
#include "transcription/TranscriptionTestSupport.h"
#include "ui/TranscriptionProgress.h"

#include <QProgressBar>
#include <QStatusBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace quorvel {
namespace {

// Appends a twenty-minute interview and starts its transcription, as the new-interview dialog does.
qint64 startLongTranscription(test::OpenWindow& w, const SharedBytes& audio)
{
    Project p = w.project();
    const qint64 id = *p.lastID + 1;
    Interview added = test::interview(id, QStringLiteral("Long"));
    added.audioData = audio;
    added.model = QStringLiteral("bonjour.bin");
    added.language = Language::fr;
    p.interviews << added;
    p.lastID = id;
    w.content->setProject(p);
    w.window.controller().interviewDialogFinished(w.content.get());
    return id;
}

qsizetype tilesOf(const test::OpenWindow& w, qint64 interviewId)
{
    return std::count_if(w.project().tiles.cbegin(), w.project().tiles.cend(),
                         [&](const Tile& t) { return t.interviewId == interviewId; });
}

QList<QProgressBar*> shownBars(test::OpenWindow& w)
{
    QList<QProgressBar*> shown;
    for (QProgressBar* bar : w.window.statusBar()->findChildren<QProgressBar*>()) {
        if (bar->isVisible())
            shown << bar;
    }
    return shown;
}

// The status bar while tiles arrive: one bar, whose text shows its percent sign once, and a
// Cancel that, clicked, says at once that the transcription is stopping (the engine ends the
// pass it is in first).
TEST(TranscriptionProgressWindow, OneBarSaysHowFarAndAClickOnCancelIsSeenAtOnce)
{
    test::installModel(test::speakingModel(), QStringLiteral("bonjour.bin"));
    test::OpenWindow w;
    const qint64 id = startLongTranscription(w, test::silenceBytes(20 * 60));
    ASSERT_TRUE(test::waitFor([&] { return tilesOf(w, id) >= 4; }, 240000));
    QProgressBar* bar = w.window.transcriptionProgress()->bar();
    EXPECT_EQ(shownBars(w), QList<QProgressBar*>{bar}) << "no busy indicator beside the progress";
    const QRegularExpression format(QStringLiteral("^Transcription \\d+%( · .+ left)?$"));
    EXPECT_TRUE(format.match(bar->text()).hasMatch()) << bar->text().toStdString();

    QPushButton* cancel = w.window.transcriptionProgress()->cancelButton();
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_FALSE(cancel->isEnabled()) << "a second click has nothing left to do";
    EXPECT_TRUE(bar->text().endsWith(QStringLiteral("% · stopping…"))) << bar->text().toStdString();
    ASSERT_TRUE(test::waitFor([&] { return !w.window.controller().isTranscribing(); }, 60000));
    EXPECT_TRUE(cancel->isEnabled()) << "ready for the next transcription";
    EXPECT_TRUE(shownBars(w).isEmpty());
}

TEST(TranscriptionProgressWindow, EscapeOnCancelAndClosingTheWindowStopTheTranscription)
{
    test::installModel(test::speakingModel(), QStringLiteral("bonjour.bin"));
    const SharedBytes audio = test::silenceBytes(20 * 60); // eighty tiles if nothing stops it
    test::OpenWindow w;

    const qint64 first = startLongTranscription(w, audio);
    ASSERT_TRUE(test::waitFor([&] { return tilesOf(w, first) >= 2; }, 240000));
    QPushButton* cancel = w.window.transcriptionProgress()->cancelButton();
    EXPECT_TRUE(w.window.isProgressBarShown());
    EXPECT_TRUE(cancel->isVisible());
    EXPECT_TRUE(w.window.transcriptionProgress()->bar()->text().startsWith(QStringLiteral("Transcription ")));
    cancel->setFocus();
    QTest::keyClick(cancel, Qt::Key_Escape);
    ASSERT_TRUE(test::waitFor([&] { return !w.window.controller().isTranscribing(); }, 60000));
    EXPECT_FALSE(w.window.isProgressBarShown());
    EXPECT_LT(tilesOf(w, first), 80);
    EXPECT_GE(tilesOf(w, first), 2);

    // Closing under a running transcription asks first; declining keeps both going.
    const qint64 second = startLongTranscription(w, audio);
    ASSERT_TRUE(test::waitFor([&] { return tilesOf(w, second) >= 2; }, 240000));
    w.alerts.answer = false;
    EXPECT_FALSE(w.window.close());
    ASSERT_EQ(w.alerts.confirmations.size(), 1u);
    EXPECT_EQ(w.alerts.confirmations.back().button, QStringLiteral("Stop and Close"));
    EXPECT_TRUE(w.window.isVisible());
    EXPECT_TRUE(w.window.controller().isTranscribing());

    // Accepting stops the engine; the window closes once the job's last tiles are in.
    w.alerts.answer = true;
    w.window.close();
    ASSERT_TRUE(test::waitFor([&] { return !w.window.isVisible(); }, 60000));
    EXPECT_FALSE(w.window.controller().isTranscribing());
    EXPECT_GE(tilesOf(w, second), 2);
    EXPECT_LT(tilesOf(w, second), 80);
    EXPECT_EQ(w.alerts.confirmations.size(), 2u);
}

} // namespace
} // namespace quorvel
