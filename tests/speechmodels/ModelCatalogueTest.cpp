#include "platform/PreferenceKeys.h"
#include "speechmodels/ModelCatalogue.h"

#include "speechmodels/HubFixture.h"
#include "support/LocalHttpServer.h"

#include <QElapsedTimer>
#include <QTcpServer>

#include <gtest/gtest.h>

using namespace quorvel;
using quorvel::test::LocalHttpServer;

namespace {

QStringList displayNames(const QList<BinModels>& models)
{
    QStringList names;
    for (const BinModels& m : models)
        names << modelDisplayName(m);
    return names;
}

} // namespace

TEST(ModelCatalogue, ReadsResolveLinksToBinAndZipFilesSortedByDisplayName)
{
    LocalHttpServer server;
    test::serveHub(server);
    const ModelCatalogueResult result = fetchModelCatalogueFrom(server.base());
    ASSERT_TRUE(result.error.isEmpty()) << result.error.toStdString();

    // Blob links, README and text files, an upper-case .BIN, anchors without or with foreign
    // addresses are all left out; a hyphen sorts before a dot.
    EXPECT_EQ(displayNames(result.models),
              (QStringList{QStringLiteral("ggml-base"), QStringLiteral("ggml-base-encoder.mlmodelc"),
                           QStringLiteral("ggml-base.en"), QStringLiteral("ggml-large"), QStringLiteral("ggml-small"),
                           QStringLiteral("ggml-tiny")}));
    const BinModels& tiny = result.models.last();
    EXPECT_EQ(tiny.link, server.url(test::resolvePath(QStringLiteral("ggml-tiny.bin?download=true"))));
    EXPECT_EQ(tiny.size, QStringLiteral("77.7 MB LFS")); // whitespace of the nested markup collapsed
    EXPECT_EQ(modelSizeInBytes(tiny), 77'700'000);
    EXPECT_EQ(result.models.first().size, QStringLiteral("148 MB LFS"));
    EXPECT_EQ(modelSizeInBytes(result.models.at(3)), 3'090'000'000);
}

TEST(ModelCatalogue, TheStandardFetchUsesTheHubOfThePreferences)
{
    LocalHttpServer server;
    test::serveHub(server);
    Preferences::standard().setString(prefs::modelHubBaseURL, server.base() + QLatin1Char('/'));
    const QList<BinModels> models = fetchModelCatalogue();
    Preferences::standard().remove(prefs::modelHubBaseURL);
    EXPECT_EQ(models.size(), 6);
    EXPECT_TRUE(server.requests().contains(test::hubTreePath));
}

TEST(ModelCatalogue, AnyFailureGivesAnEmptyCatalogue)
{
    LocalHttpServer server;
    using Route = LocalHttpServer::Route;
    // No page at all: the hub answers 404.
    ModelCatalogueResult missing = fetchModelCatalogueFrom(server.base());
    EXPECT_TRUE(missing.models.isEmpty());
    EXPECT_TRUE(missing.error.contains(QStringLiteral("404"))) << missing.error.toStdString();

    server.route(test::hubTreePath, Route{200, "<html><body><p>no links here</p></body></html>", true, false, {}, "text/html"});
    ModelCatalogueResult noAnchors = fetchModelCatalogueFrom(server.base());
    EXPECT_TRUE(noAnchors.models.isEmpty());
    EXPECT_TRUE(noAnchors.error.isEmpty());

    // A port nobody listens on.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    ModelCatalogueResult refused = fetchModelCatalogueFrom(QStringLiteral("http://127.0.0.1:%1").arg(port));
    EXPECT_TRUE(refused.models.isEmpty());
    EXPECT_FALSE(refused.error.isEmpty());

    EXPECT_FALSE(fetchModelCatalogueFrom(QStringLiteral("not a url with spaces")).error.isEmpty());

    // A hub in the clear elsewhere is not asked: its links would be downloaded in the clear too.
    const ModelCatalogueResult clear = fetchModelCatalogueFrom(QStringLiteral("http://hub.example.org"));
    EXPECT_TRUE(clear.models.isEmpty());
    EXPECT_EQ(clear.error, QStringLiteral("the model hub address must use https (or be on this machine): http://hub.example.org"));
}

TEST(ModelCatalogue, AHubThatNeverFinishesAnsweringIsGivenUpOnWithinTheBound)
{
    LocalHttpServer server;
    server.route(test::hubTreePath, LocalHttpServer::Route{200, QByteArray(4000, 'x'), true, true, {}, "text/html"});
    QElapsedTimer clock;
    clock.start();
    const ModelCatalogueResult result = fetchModelCatalogueFrom(server.base(), 1500);
    EXPECT_TRUE(result.models.isEmpty());
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_LT(clock.elapsed(), 10000) << "the wait is bounded by the time-out, not by the server";
}

TEST(ModelCatalogue, SizeTextsInDecimalMegabytesAndGigabytes)
{
    const struct {
        const char* text;
        qint64 bytes;
    } cases[] = {
        {"77.7 MB LFS", 77'700'000}, {"148 MB LFS", 148'000'000}, {"1.08 GB LFS", 1'080'000'000},
        {"2 GB", 0},                 {"466 MB", 0},               {"12 kB LFS", 0},
        {"abc MB LFS", 0},           {" MB LFS", 0},              {"", 0},
        {"1e300 GB LFS", 0},
    };
    for (const auto& c : cases) {
        const BinModels entry{QUrl(QStringLiteral("https://hub.example/x/ggml-tiny.bin")), QString::fromUtf8(c.text)};
        EXPECT_EQ(modelSizeInBytes(entry), c.bytes) << c.text;
    }
}

TEST(ModelCatalogue, AddressesAndExtensionsOfAnchors)
{
    const QString base = QStringLiteral("https://hub.example");
    const QString r = QStringLiteral("/trelvano/whisper.cpp/resolve/main/");
    const QList<std::pair<QString, QString>> anchors = {
        {r + QStringLiteral("ggml-tiny.bin"), QStringLiteral("77.7 MB LFS")},
        {r + QStringLiteral("ggml-tiny.bin"), QStringLiteral("77.7 MB LFS")}, // linked twice: kept twice
        {r + QStringLiteral("archive.zip?x=1.bin"), QStringLiteral("1 MB LFS")},
        {r + QStringLiteral("model.bin?download=true"), QStringLiteral("1 MB LFS")},
        {r + QStringLiteral("folder.bin/"), QStringLiteral("1 MB LFS")},
        {QStringLiteral("/trelvano/whisper.cpp/resolveX/a.bin"), QStringLiteral("1 MB LFS")},
        {QStringLiteral(" /trelvano/whisper.cpp/resolve/a.bin"), QStringLiteral("1 MB LFS")},
    };
    const QList<BinModels> models = catalogueFromAnchors(anchors, base);
    // The prefix test is a plain one: "resolveX" passes it. The query is no part of the extension.
    EXPECT_EQ(displayNames(models), (QStringList{QStringLiteral("a"), QStringLiteral("archive"),
                                                 QStringLiteral("ggml-tiny"), QStringLiteral("ggml-tiny"),
                                                 QStringLiteral("model")}));
    EXPECT_EQ(models.at(1).link.toString(), base + r + QStringLiteral("archive.zip?x=1.bin"));
}

TEST(ModelCatalogue, AnchorsOfAPageInDocumentOrder)
{
    const auto anchors = htmlAnchors("<p><a href='/1'>  one\n\t two </a><b><a>three</a></b><A HREF=\"/4\">4</A>");
    ASSERT_TRUE(anchors.has_value());
    ASSERT_EQ(anchors->size(), 3);
    EXPECT_EQ(anchors->at(0), std::make_pair(QStringLiteral("/1"), QStringLiteral("one two")));
    EXPECT_EQ(anchors->at(1), std::make_pair(QString(), QStringLiteral("three")));
    EXPECT_EQ(anchors->at(2), std::make_pair(QStringLiteral("/4"), QStringLiteral("4")));
}
