#include "speechmodels/Downloader.h"
#include "speechmodels/ModelCatalogue.h"
#include "speechmodels/ModelDownloads.h"
#include "speechmodels/ModelsFolder.h"
#include "speechmodels/ZipExtractor.h"

#include "speechmodels/HubFixture.h"
#include "support/LocalHttpServer.h"
#include "speechmodels/RecordingDownloaderDelegate.h"
#include "support/TestWait.h"
#include "speechmodels/ZipFixtures.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace quorvel;
using quorvel::test::LocalHttpServer;
using quorvel::test::RecordingDownloaderDelegate;

namespace {

class LogCapture {
public:
    LogCapture() { s_lines.clear(); m_previous = qInstallMessageHandler(&LogCapture::handler); }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    bool has(const QString& start) const
    {
        for (const QString& l : s_lines)
            if (l.startsWith(start))
                return true;
        return false;
    }

private:
    static void handler(QtMsgType, const QMessageLogContext&, const QString& message) { s_lines << message; }
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};

QStringList filesIn(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

DownloadTaskPtr taskFor(const QString& destination)
{
    return std::make_shared<DownloadTask>(QStringLiteral("GGML_1"), QUrl(), destination, QStringLiteral("GGML Download"));
}

} // namespace

TEST(ModelDownloads, AZippedEncoderEndsUnpackedInTheModelsFolderWithoutItsArchive)
{
    QDir(modelsFolderPath()).removeRecursively();
    LocalHttpServer server;
    test::Hub hub = test::serveHub(server);
    const QList<BinModels> catalogue = fetchModelCatalogueFrom(server.base()).models;
    ASSERT_EQ(catalogue.size(), 6);
    const BinModels& encoder = catalogue.at(1);
    ASSERT_EQ(modelDisplayName(encoder), QStringLiteral("ggml-base-encoder.mlmodelc"));
    EXPECT_FALSE(isModelDownloaded(encoder));

    RecordingDownloaderDelegate delegate;
    Downloader downloader;
    downloader.setDelegate(&delegate);
    const DownloadTaskPtr task = startModelDownload(downloader, encoder.link);
    ASSERT_TRUE(task);
    EXPECT_EQ(task->dID, QStringLiteral("GGML_1"));
    EXPECT_EQ(task->desc, QStringLiteral("GGML Download"));
    // The query of the link is no part of the file name.
    EXPECT_EQ(task->destination, modelsFolderPath() + QStringLiteral("/ggml-base-encoder.mlmodelc.zip"));
    ASSERT_TRUE(test::waitFor([&] { return delegate.ended(); }));
    ASSERT_EQ(delegate.names().last(), QStringLiteral("finished"));

    LogCapture log;
    EXPECT_TRUE(completeModelDownload(*task));
    EXPECT_TRUE(log.has(QStringLiteral("TASK ZIP")));
    EXPECT_EQ(filesIn(modelsFolderPath()), QStringList{QStringLiteral("ggml-base-encoder.mlmodelc")});
    EXPECT_EQ(test::readFile(modelsFolderPath() + QStringLiteral("/ggml-base-encoder.mlmodelc/weights/weight.bin")),
              test::patternBytes(50000, 'w'));
    EXPECT_TRUE(isModelDownloaded(encoder));
    EXPECT_TRUE(listLocalModels().isEmpty()) << "an encoder folder is not a model";

    // Downloading it again replaces the unpacked folder rather than merging into it.
    test::writeFile(modelsFolderPath() + QStringLiteral("/ggml-base-encoder.mlmodelc/stale"), "old");
    RecordingDownloaderDelegate again;
    downloader.setDelegate(&again);
    const DownloadTaskPtr second = startModelDownload(downloader, encoder.link);
    ASSERT_TRUE(test::waitFor([&] { return again.ended(); }));
    EXPECT_TRUE(completeModelDownload(*second));
    EXPECT_FALSE(QFileInfo::exists(modelsFolderPath() + QStringLiteral("/ggml-base-encoder.mlmodelc/stale")));
    QDir(modelsFolderPath()).removeRecursively();
}

TEST(ModelDownloads, AModelFileStaysAsItIs)
{
    const QString folder = test::freshDir(QStringLiteral("models"));
    test::writeFile(folder + QStringLiteral("/ggml-tiny.bin"), "model");
    EXPECT_TRUE(completeModelDownload(*taskFor(folder + QStringLiteral("/ggml-tiny.bin"))));
    EXPECT_EQ(filesIn(folder), QStringList{QStringLiteral("ggml-tiny.bin")});
}

TEST(ModelDownloads, ABadArchiveStaysInPlaceAndLeavesNothingUnpacked)
{
    const QByteArray content = test::patternBytes(5000, 'q');
    const struct {
        const char* label;
        QList<std::pair<QString, QByteArray>> entries;
        bool damage;
    } cases[] = {
        {"crc mismatch", {{QStringLiteral("enc.mlmodelc/"), {}}, {QStringLiteral("enc.mlmodelc/w.bin"), content}}, true},
        {"climbs out", {{QStringLiteral("enc.mlmodelc/a"), "a"}, {QStringLiteral("../escaped.txt"), "x"}}, false},
        {"climbs out with backslashes", {{QStringLiteral("enc.mlmodelc\\..\\..\\escaped.txt"), "x"}}, false},
        {"absolute", {{QStringLiteral("/tmp/quorvel-absolute-entry.txt"), "x"}}, false},
    };
    for (const auto& c : cases) {
        const QString outer = test::freshDir(QStringLiteral("outer"));
        const QString folder = outer + QStringLiteral("/models");
        QDir().mkpath(folder);
        const QString archive = folder + QStringLiteral("/enc.mlmodelc.zip");
        ASSERT_TRUE(test::writeZip(archive, c.entries, true)) << c.label;
        if (c.damage) {
            QByteArray bytes = test::readFile(archive);
            const qsizetype at = bytes.indexOf(content.mid(100, 40));
            ASSERT_GT(at, 0);
            bytes[at + 5] = static_cast<char>(bytes[at + 5] ^ 0x20);
            test::writeFile(archive, bytes);
        }
        LogCapture log;
        QString why;
        EXPECT_FALSE(completeModelDownload(*taskFor(archive), &why)) << c.label;
        EXPECT_FALSE(why.isEmpty()) << c.label;
        EXPECT_TRUE(log.has(QStringLiteral("error unzip"))) << c.label;
        EXPECT_EQ(filesIn(folder), QStringList{QStringLiteral("enc.mlmodelc.zip")}) << c.label;
        EXPECT_EQ(filesIn(outer), QStringList{QStringLiteral("models")}) << c.label;
    }
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/quorvel-absolute-entry.txt")));
}

TEST(ModelDownloads, ATruncatedOrForeignFileIsNoArchive)
{
    const QString folder = test::freshDir(QStringLiteral("models"));
    const QString archive = folder + QStringLiteral("/x.zip");
    ASSERT_TRUE(test::writeZip(archive, {{QStringLiteral("x/a.bin"), test::patternBytes(3000, 'z')}}));
    const QByteArray whole = test::readFile(archive);
    test::writeFile(archive, whole.left(whole.size() / 2));
    EXPECT_FALSE(extractZipArchive(archive, folder).ok);
    test::writeFile(archive, "<html>not found</html>");
    EXPECT_FALSE(extractZipArchive(archive, folder).ok);
    EXPECT_EQ(filesIn(folder), QStringList{QStringLiteral("x.zip")});
}

TEST(ModelDownloads, ALinkThatNamesNoFileStartsNothing)
{
    RecordingDownloaderDelegate delegate;
    Downloader downloader;
    downloader.setDelegate(&delegate);
    const QString folder = test::freshDir(QStringLiteral("models"));
    EXPECT_FALSE(startModelDownloadInto(downloader, QUrl(QStringLiteral("http://127.0.0.1:9/dir/")), folder));
    EXPECT_FALSE(startModelDownloadInto(downloader, QUrl(QStringLiteral("http://127.0.0.1:9/dir/..")), folder));
    EXPECT_TRUE(delegate.names().isEmpty());
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // An escaped slash stays inside the name's last component.
    const DownloadTaskPtr task =
        startModelDownloadInto(downloader, QUrl(QStringLiteral("http://127.0.0.1:9/a/..%2F..%2Fevil.bin")), folder);
    ASSERT_TRUE(task);
    EXPECT_EQ(task->destination, folder + QStringLiteral("/evil.bin"));
    downloader.cancel(task);
}
