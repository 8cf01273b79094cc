#include "speechmodels/ModelCatalogue.h"
#include "speechmodels/ModelsFolder.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace quorvel;

namespace {

BinModels entry(const QString& file)
{
    return BinModels{QUrl(QStringLiteral("https://hub.example/ggerganov/whisper.cpp/resolve/r/") + file), QStringLiteral("1 MB LFS")};
}

} // namespace

TEST(ModelsFolder, IsModelsInsideTheDocumentsFolder)
{
    EXPECT_EQ(modelsFolderPath(),
              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/models"));
    EXPECT_TRUE(modelsFolderPath().startsWith(test::homeDir()));
}

TEST(ModelsFolder, WithoutAFolderNothingIsListedOrDownloaded)
{
    QDir(modelsFolderPath()).removeRecursively();
    EXPECT_TRUE(listLocalModels().isEmpty());
    EXPECT_FALSE(isModelDownloaded(entry(QStringLiteral("ggml-tiny.bin"))));
    EXPECT_FALSE(isModelDownloaded(entry(QStringLiteral("ggml-tiny-encoder.mlmodelc.zip"))));
}

TEST(ModelsFolder, ListsTheBinFilesSmallestFirst)
{
    const QString folder = test::freshDir(QStringLiteral("models"));
    test::writeFile(folder + QStringLiteral("/ggml-small.bin"), QByteArray(466, 's'));
    test::writeFile(folder + QStringLiteral("/ggml-tiny.bin"), QByteArray(75, 't'));
    test::writeFile(folder + QStringLiteral("/.hidden.bin"), QByteArray(80, 'h'));
    test::writeFile(folder + QStringLiteral("/notes.txt"), "notes");
    test::writeFile(folder + QStringLiteral("/SHOUT.BIN"), "x");
    QDir().mkpath(folder + QStringLiteral("/ggml-tiny-encoder.mlmodelc"));
    QDir().mkpath(folder + QStringLiteral("/folder.bin"));
    QFile::link(folder + QStringLiteral("/gone"), folder + QStringLiteral("/dangling.bin"));

    const QList<BinModelsDown> models = listLocalModelsIn(folder);
    ASSERT_EQ(models.size(), 3);
    EXPECT_EQ(models.at(0).name, QStringLiteral("ggml-tiny.bin"));
    EXPECT_EQ(models.at(0).size, 75);
    EXPECT_EQ(models.at(1).name, QStringLiteral(".hidden.bin"));
    EXPECT_EQ(models.at(2).name, QStringLiteral("ggml-small.bin"));
    EXPECT_EQ(models.at(2).size, 466);
}

TEST(ModelsFolder, AModelIsDownloadedAsItsFileOrAsTheFolderItsArchiveUnpacksTo)
{
    const QString folder = test::freshDir(QStringLiteral("models"));
    test::writeFile(folder + QStringLiteral("/ggml-tiny.bin"), "t");
    QDir().mkpath(folder + QStringLiteral("/ggml-base-encoder.mlmodelc"));
    EXPECT_TRUE(isModelDownloadedIn(entry(QStringLiteral("ggml-tiny.bin?download=true")), folder));
    EXPECT_TRUE(isModelDownloadedIn(entry(QStringLiteral("ggml-base-encoder.mlmodelc.zip")), folder));
    EXPECT_FALSE(isModelDownloadedIn(entry(QStringLiteral("ggml-base.bin")), folder));
    EXPECT_FALSE(isModelDownloadedIn(entry(QStringLiteral("ggml-tiny-encoder.mlmodelc.zip")), folder));

    // The standard models folder takes the same test.
    QDir().mkpath(modelsFolderPath());
    test::writeFile(modelsFolderPath() + QStringLiteral("/ggml-medium.bin"), "m");
    EXPECT_TRUE(isModelDownloaded(entry(QStringLiteral("ggml-medium.bin"))));
    EXPECT_EQ(listLocalModels().size(), 1);
    QDir(modelsFolderPath()).removeRecursively();
}
