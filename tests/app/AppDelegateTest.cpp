#include "app/AppDelegate.h"
#include "transcription/GladiaClient.h"
#include "app/AppFakes.h"
#include "app/DocumentController.h"
#include "document/ProjectFile.h"
#include "export/Exporter.h"
#include "platform/HttpClient.h"
#include "support/FakeAudioBackend.h"
#include "support/TestSupport.h"
#include "ui/DocumentWindow.h"
#include "ui/GstAudioBackend.h"
#include "workspace/SharedPlayer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

using namespace quorvel;
using namespace quorvel::test;

TEST(AppDelegate, ClosingTheOnlyWindowOfAnEmptyUntitledDocumentQuits)
{
    QDir(DocumentSession::recoveryFolder()).removeRecursively();
    AppDelegate delegate;
    delegate.applicationWillFinishLaunching();
    InstalledFakes fakes; // after the desktop ones, so nothing modal can block the test
    delegate.applicationDidFinishLaunching();
    DocumentController* c = delegate.documentController();
    ASSERT_EQ(DocumentController::shared(), c);
    ASSERT_EQ(c->documents().size(), 1);
    DocumentSession* s = c->documents().constFirst();
    EXPECT_TRUE(s->isUntitled());

    bool timedOut = false;
    QTimer::singleShot(0, c, [&] { c->windowFor(s)->close(); });
    const int status = runApplication(20000, &timedOut);
    EXPECT_FALSE(timedOut);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(c->documents().isEmpty());
    EXPECT_TRUE(fakes.quiet());
}

TEST(AppDelegate, LaunchGivesTheSharedHttpClientTheCloudTimeouts)
{
    replaceSharedHTTPSession(nullptr); // as before launch: the default client
    EXPECT_EQ(sharedHTTPSession().request(QUrl(QStringLiteral("http://127.0.0.1/"))).transferTimeout(), 0);

    AppDelegate delegate;
    delegate.applicationWillFinishLaunching();
    InstalledFakes fakes;
    delegate.applicationDidFinishLaunching();
    const QNetworkRequest r = sharedHTTPSession().request(QUrl(QStringLiteral("https://api.example.invalid/upload")));
    EXPECT_EQ(r.transferTimeout(), 300000);
    EXPECT_EQ(sharedHTTPSession().configuration().resourceTimeoutMs, 300000);
    EXPECT_TRUE(AppDelegate::applicationSupportsSecureRestorableState());
    // Cloud interviews have somewhere to go once the application has started.
    EXPECT_NE(dynamic_cast<GladiaClient*>(CloudTranscriber::installed()), nullptr);
    delegate.documentController()->terminate();
}

TEST(AppDelegate, LaunchPlaysThroughGStreamerUnlessABackendWasGivenFirst)
{
    // The windows make no backend of their own: without this choice nothing would be heard.
    SharedPlayer::instance().reset();
    {
        AppDelegate delegate;
        delegate.applicationWillFinishLaunching();
        EXPECT_NE(dynamic_cast<GstAudioBackend*>(SharedPlayer::instance().backend()), nullptr);
    }
    SharedPlayer::instance().reset();
    const auto fake = std::make_shared<FakeAudioBackend>();
    SharedPlayer::instance().setBackend(fake);
    {
        AppDelegate delegate;
        delegate.applicationWillFinishLaunching();
        EXPECT_EQ(SharedPlayer::instance().backend(), fake.get());
    }
    SharedPlayer::instance().reset();
}

TEST(AppDelegate, OpensTheFilesOnTheCommandLineAndEndsWhenNoneCanBeOpened)
{
    QDir(DocumentSession::recoveryFolder()).removeRecursively();
    const QString dir = freshDir();
    const QString good = dir + QStringLiteral("/good.quorvel");
    ASSERT_TRUE(writeProjectFile(Project{.client = QStringLiteral("Acme")}, good));
    const QString missing = dir + QStringLiteral("/missing.quorvel");
    {
        AppDelegate delegate;
        delegate.applicationWillFinishLaunching();
        InstalledFakes fakes;
        delegate.applicationDidFinishLaunching({good, missing});
        DocumentController* c = delegate.documentController();
        ASSERT_TRUE(waitUntil([&] { return fakes.alerts.alerts.size() == 1 && c->documents().size() == 1; }));
        EXPECT_EQ(c->documents().constFirst()->content()->project()->client, QStringLiteral("Acme"));
        c->terminate();
    }
    // Nothing could be opened: after saying why, the application ends instead of lingering
    // with no window.
    AppDelegate delegate;
    delegate.applicationWillFinishLaunching();
    InstalledFakes fakes;
    delegate.applicationDidFinishLaunching({missing});
    bool timedOut = false;
    EXPECT_EQ(runApplication(20000, &timedOut), 1);
    EXPECT_FALSE(timedOut);
    EXPECT_EQ(fakes.alerts.alerts.size(), 1u);
    EXPECT_TRUE(delegate.documentController()->documents().isEmpty());
}

// What killed saves and exports left where the application writes is gone after its next start:
// beside a recent project, in a folder an export went to (by the window or the command line),
// and in Documents, where the file panels open. Elsewhere nothing is touched.
TEST(AppDelegate, ItsStartRemovesWhatKilledSavesAndExportsLeftInItsFolders)
{
    QDir(DocumentSession::recoveryFolder()).removeRecursively();
    const QString projects = freshDir(QStringLiteral("projects"));
    const QString exports = freshDir(QStringLiteral("exports"));
    const QString elsewhere = freshDir(QStringLiteral("elsewhere"));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(QDir().mkpath(documents));
    {
        DocumentController c;
        c.noteRecentDocument(projects + QStringLiteral("/study.quorvel"));
    }
    ExportRequest csv;
    csv.format = ExportFormat::Csv;
    ASSERT_TRUE(exportProject(Project{}, csv, exports + QStringLiteral("/tiles.csv")).ok());

    const QStringList gone{projects + QStringLiteral("/study.quorvel.saving-Ab3dE9"),
                           exports + QStringLiteral("/tiles.qdpx.saving-Zz9yX1"),
                           documents + QStringLiteral("/Interview.docx.saving-000aaa")};
    const QStringList kept{elsewhere + QStringLiteral("/tiles.csv.saving-Ab3dE9"),
                           exports + QStringLiteral("/tiles.csv"), projects + QStringLiteral("/notes.saving-txt")};
    for (const QString& path : gone)
        writeOldFile(path, "PK");
    for (const QString& path : kept.mid(0, 1) + kept.mid(2))
        writeOldFile(path, "PK");

    AppDelegate delegate;
    delegate.applicationWillFinishLaunching();
    InstalledFakes fakes;
    delegate.applicationDidFinishLaunching();
    EXPECT_TRUE(waitUntil([&] {
        return std::none_of(gone.begin(), gone.end(), [](const QString& path) { return QFileInfo::exists(path); });
    }));
    for (const QString& path : kept)
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    delegate.documentController()->terminate();
}
