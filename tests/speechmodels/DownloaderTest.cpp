#include "speechmodels/Downloader.h"

#include "speechmodels/HubFixture.h"
#include "support/LocalHttpServer.h"
#include "speechmodels/RecordingDownloaderDelegate.h"
#include "support/TestWait.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTcpServer>

#include <gtest/gtest.h>

using namespace quorvel;
using quorvel::test::LocalHttpServer;
using quorvel::test::RecordingDownloaderDelegate;

namespace {

DownloadTaskPtr makeTask(const QUrl& source, const QString& destination)
{
    return std::make_shared<DownloadTask>(QStringLiteral("id"), source, destination, QStringLiteral("desc"));
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

TEST(Downloader, DownloadsWithProgressAndReplacesTheFileAtTheDestination)
{
    LocalHttpServer server;
    const test::Hub hub = test::serveHub(server);
    const QString folder = test::freshDir(QStringLiteral("dl"));
    const QString destination = folder + QStringLiteral("/ggml-tiny.bin");
    test::writeFile(destination, "an older download");

    RecordingDownloaderDelegate delegate;
    Downloader downloader;
    downloader.setDelegate(&delegate);
    const DownloadTaskPtr task = makeTask(server.url(test::resolvePath(QStringLiteral("ggml-tiny.bin"))), destination);
    downloader.download(task);
    ASSERT_TRUE(task->download.has_value());
    ASSERT_TRUE(test::waitFor([&] { return delegate.ended(); }));

    const QList<RecordingDownloaderDelegate::Event> events = delegate.events();
    const QStringList names = delegate.names();
    ASSERT_GE(names.size(), 4) << names.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(names.first(), QStringLiteral("started"));
    EXPECT_TRUE(events.first().onCallerThread);
    EXPECT_EQ(names.last(), QStringLiteral("finished"));
    EXPECT_FALSE(events.last().onCallerThread) << "the transfer reports from the downloader's own thread";
    EXPECT_EQ(names.at(names.size() - 2), QStringLiteral("progress"));
    EXPECT_EQ(events.at(events.size() - 2).progress, 1.0);
    double last = 0;
    for (const auto& e : events) {
        if (e.name != QStringLiteral("progress"))
            continue;
        EXPECT_GE(e.progress, last);
        EXPECT_LE(e.progress, 1.0);
        last = e.progress;
    }
    EXPECT_GT(names.count(QStringLiteral("progress")), 1) << "byte counts reported along the way";
    EXPECT_EQ(task->progress, 1.0);
    EXPECT_EQ(test::readFile(destination), hub.tiny);
    EXPECT_TRUE(downloader.tasks().isEmpty());
    EXPECT_EQ(filesIn(folder), QStringList{QStringLiteral("ggml-tiny.bin")}) << "no temporary file left";
}

TEST(Downloader, WithoutALengthProgressJumpsToOneAtTheEnd)
{
    LocalHttpServer server;
    const test::Hub hub = test::serveHub(server);
    const QString destination = test::freshDir(QStringLiteral("dl")) + QStringLiteral("/ggml-base.bin");
    RecordingDownloaderDelegate delegate;
    Downloader downloader;
    downloader.setDelegate(&delegate);
    const DownloadTaskPtr task = makeTask(server.url(test::resolvePath(QStringLiteral("ggml-base.bin"))), destination);
    downloader.download(task);
    ASSERT_TRUE(test::waitFor([&] { return delegate.ended(); }));
    EXPECT_EQ(delegate.names(), (QStringList{QStringLiteral("started"), QStringLiteral("progress"), QStringLiteral("finished")}));
    EXPECT_EQ(delegate.events().at(1).progress, 1.0);
    EXPECT_EQ(test::readFile(destination), hub.base);
}

TEST(Downloader, FollowsARedirectToTheFileServer)
{
    LocalHttpServer server;
    const test::Hub hub = test::serveHub(server);
    const QString destination = test::freshDir(QStringLiteral("dl")) + QStringLiteral("/ggml-base.en.bin");
    RecordingDownloaderDelegate delegate;
    Downloader downloader;
    downloader.setDelegate(&delegate);
    downloader.download(makeTask(server.url(test::resolvePath(QStringLiteral("ggml-base.en.bin"))), destination));
    ASSERT_TRUE(test::waitFor([&] { return delegate.ended(); }));
    EXPECT_EQ(delegate.names().last(), QStringLiteral("finished"));
    EXPECT_EQ(test::readFile(destination), hub.baseEn);
}

TEST(Downloader, AnHttpErrorIsReportedWithItsStatusAndWritesNothing)
{
    LocalHttpServer server;
    server.route(QStringLiteral("/broken"), LocalHttpServer::Route{500, "oops"});
    const QString folder = test::freshDir(QStringLiteral("dl"));
    RecordingDownloaderDelegate delegate;
    Downloader downloader;
    downloader.setDelegate(&delegate);
    const DownloadTaskPtr missing = makeTask(server.url(QStringLiteral("/nothing.bin")), folder + QStringLiteral("/a.bin"));
    const DownloadTaskPtr broken = makeTask(server.url(QStringLiteral("/broken")), folder + QStringLiteral("/b.bin"));
    downloader.download(missing);
    downloader.download(broken);
    ASSERT_TRUE(test::waitFor([&] { return delegate.names().count(QStringLiteral("error")) == 2; }));

    QList<int> codes;
    for (const auto& e : delegate.events()) {
        if (e.error) {
            EXPECT_EQ(e.error->domain, QStringLiteral("http"));
            codes << e.error->code;
        }
    }
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(codes, (QList<int>{404, 500}));
    EXPECT_FALSE(delegate.names().contains(QStringLiteral("finished")));
    EXPECT_TRUE(downloader.tasks().isEmpty());
    EXPECT_TRUE(filesIn(folder).isEmpty());
}

TEST(Downloader, ANetworkFailureIsReportedAsSuch)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QUrl source(QStringLiteral("http://127.0.0.1:%1/x.bin").arg(closed.serverPort()));
    closed.close();
    RecordingDownloaderDelegate delegate;
    Downloader downloader;
    downloader.setDelegate(&delegate);
    downloader.download(makeTask(source, test::freshDir(QStringLiteral("dl")) + QStringLiteral("/x.bin")));
    ASSERT_TRUE(test::waitFor([&] { return delegate.ended(); }));
    const auto events = delegate.events();
    ASSERT_TRUE(events.last().error.has_value());
    EXPECT_EQ(events.last().error->domain, QStringLiteral("network"));
    EXPECT_TRUE(downloader.tasks().isEmpty());
}

TEST(Downloader, CancelStopsARunningDownloadAndIgnoresOneNeverStarted)
{
    LocalHttpServer server;
    server.route(QStringLiteral("/slow.bin"), LocalHttpServer::Route{200, test::patternBytes(200000, 's'), true, true});
    const QString folder = test::freshDir(QStringLiteral("dl"));
    RecordingDownloaderDelegate delegate;
    Downloader downloader;
    downloader.setDelegate(&delegate);

    const DownloadTaskPtr never = makeTask(server.url(QStringLiteral("/slow.bin")), folder + QStringLiteral("/n.bin"));
    downloader.cancel(never);
    EXPECT_TRUE(delegate.names().isEmpty());

    const DownloadTaskPtr task = makeTask(server.url(QStringLiteral("/slow.bin")), folder + QStringLiteral("/slow.bin"));
    downloader.download(task);
    // Half the body arrives, then the server holds the line: progress is bytes written over
    // bytes announced.
    ASSERT_TRUE(test::waitFor([&] { return task->progress == 0.5; })) << task->progress;
    EXPECT_EQ(delegate.events().last().progress, 0.5);
    EXPECT_EQ(downloader.tasks().size(), 1);
    downloader.cancel(task);
    EXPECT_EQ(delegate.names().last(), QStringLiteral("canceled"));
    EXPECT_TRUE(downloader.tasks().isEmpty());
    // The aborted transfer neither finishes nor fails afterwards, and leaves no temporary file.
    EXPECT_TRUE(test::waitFor([&] { return filesIn(folder).isEmpty(); }, 5000)) << filesIn(folder).join(QLatin1Char(' ')).toStdString();
    test::waitFor([] { return false; }, 300);
    EXPECT_FALSE(delegate.ended());
}

TEST(Downloader, DestroyingItMidTransferStopsEveryCall)
{
    LocalHttpServer server;
    server.route(QStringLiteral("/slow.bin"), LocalHttpServer::Route{200, test::patternBytes(200000, 's'), true, true});
    RecordingDownloaderDelegate delegate;
    {
        Downloader downloader;
        downloader.setDelegate(&delegate);
        downloader.download(makeTask(server.url(QStringLiteral("/slow.bin")),
                                     test::freshDir(QStringLiteral("dl")) + QStringLiteral("/slow.bin")));
        ASSERT_TRUE(test::waitFor([&] { return delegate.names().contains(QStringLiteral("progress")); }));
    }
    const qsizetype seen = delegate.events().size();
    test::waitFor([] { return false; }, 300);
    EXPECT_EQ(delegate.events().size(), seen);
}
