// The document window's bar for an interview left without a transcript, with the real widgets.

#include "WorkspaceWindowFixture.h"
#include "support/RecordingAlerts.h"
#include "ui/PendingInterviewBar.h"

#include <QLabel>
#include <QPushButton>

namespace quorvel {
namespace {

TEST(PendingInterviewBarWindow, RemoveInterviewAsksRemovesAndUndoBringsTheBarBack)
{
    Project p = test::tenTiles();
    Interview stopped = test::interview(3, QStringLiteral("Claire <b>"));
    stopped.audioData = SharedBytes(QByteArray("recording"));
    p.interviews << stopped;
    p.lastID = 3;
    test::OpenWindow w(p);

    PendingInterviewBar* bar = w.window.pendingInterviewBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->label()->text(), QStringLiteral("Claire <b> has no transcript yet"));
    EXPECT_EQ(bar->label()->textFormat(), Qt::PlainText) << "a name is shown as typed";
    EXPECT_TRUE(bar->transcribeButton()->isVisible());
    EXPECT_TRUE(bar->removeButton()->isVisible());

    test::RecordingAlerts alerts(true);
    bar->removeButton()->click();
    ASSERT_EQ(alerts.confirmations.size(), 1u);
    EXPECT_EQ(w.project().interviews.size(), 2);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(w.project().tiles.size(), 10) << "the other interviews keep their tiles";

    w.undoOnce();
    EXPECT_EQ(w.project().interviews.size(), 3);
    EXPECT_TRUE(bar->isVisible());
}

} // namespace
} // namespace quorvel
