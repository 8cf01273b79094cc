#include "platform/PreferenceKeys.h"

#include "speechmodels/HubFixture.h"
#include "support/LocalHttpServer.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTcpServer>

#include <gtest/gtest.h>

using namespace quorvel;
using quorvel::test::LocalHttpServer;

namespace {

const QString cli = QStringLiteral(QUORVEL_BINARY_DIR "/src/cli/quorvel-cli");

QString modelsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/models");
}

// The CLI reads the same preferences file as this process (same HOME and XDG folders).
test::ProcessResult runCli(const QString& hub, const QStringList& args)
{
    Preferences::standard().setString(prefs::modelHubBaseURL, hub);
    return test::runProcess(cli, QStringList{QStringLiteral("models")} + args);
}

} // namespace

TEST(CliModels, ListsTheCatalogueAndTheLocalModels)
{
    LocalHttpServer server;
    test::serveHub(server);
    QDir(modelsFolder()).removeRecursively();
    QDir().mkpath(modelsFolder());
    test::writeFile(modelsFolder() + QStringLiteral("/ggml-tiny.bin"), QByteArray(1500000, 't'));

    const test::ProcessResult r = runCli(server.base(), {});
    ASSERT_TRUE(r.started);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList lines = QString::fromUtf8(r.out).split(QLatin1Char('\n'));
    auto lineOf = [&](const QString& start) {
        for (const QString& l : lines)
            if (l.trimmed().startsWith(start + QLatin1Char(' ')))
                return l.simplified();
        return QString();
    };
    EXPECT_EQ(lineOf(QStringLiteral("ggml-tiny")), QStringLiteral("ggml-tiny 77.7 MB downloaded"));
    EXPECT_EQ(lineOf(QStringLiteral("ggml-base")), QStringLiteral("ggml-base 148 MB not downloaded"));
    EXPECT_FALSE(lineOf(QStringLiteral("ggml-base-encoder.mlmodelc")).isEmpty());
    EXPECT_EQ(lineOf(QStringLiteral("ggml-tiny.bin")), QStringLiteral("ggml-tiny.bin 1.5 MB"));
    EXPECT_FALSE(r.out.contains("README"));
    QDir(modelsFolder()).removeRecursively();
}

TEST(CliModels, DownloadsAModelAndUnpacksAnEncoder)
{
    LocalHttpServer server;
    const test::Hub hub = test::serveHub(server);
    QDir(modelsFolder()).removeRecursively();

    test::ProcessResult r = runCli(server.base(), {QStringLiteral("download"), QStringLiteral("ggml-base")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(test::readFile(modelsFolder() + QStringLiteral("/ggml-base.bin")), hub.base);

    r = runCli(server.base(), {QStringLiteral("download"), QStringLiteral("ggml-base-encoder.mlmodelc")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(test::readFile(modelsFolder() + QStringLiteral("/ggml-base-encoder.mlmodelc/weights/weight.bin")),
              test::patternBytes(50000, 'w'));
    EXPECT_FALSE(QFileInfo::exists(modelsFolder() + QStringLiteral("/ggml-base-encoder.mlmodelc.zip")));
    QDir(modelsFolder()).removeRecursively();
}

TEST(CliModels, FailuresGiveOneLineAndStatusOne)
{
    LocalHttpServer server;
    const test::Hub hub = test::serveHub(server);
    // A truncated encoder archive.
    server.route(test::resolvePath(QStringLiteral("ggml-base-encoder.mlmodelc.zip")),
                 LocalHttpServer::Route{200, hub.encoderZip.left(hub.encoderZip.size() / 2)});
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString nowhere = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
    closed.close();

    const struct {
        const char* label;
        QString hub;
        QStringList args;
        const char* reason;
    } cases[] = {
        {"hub unreachable (list)", nowhere, {}, "cannot read the model catalogue"},
        {"hub unreachable (download)", nowhere, {QStringLiteral("download"), QStringLiteral("ggml-tiny")}, "cannot read the model catalogue"},
        {"unknown name", server.base(), {QStringLiteral("download"), QStringLiteral("ggml-huge")}, "no model named 'ggml-huge'"},
        {"http error", server.base(), {QStringLiteral("download"), QStringLiteral("ggml-small")}, "404"},
        {"bad archive", server.base(), {QStringLiteral("download"), QStringLiteral("ggml-base-encoder.mlmodelc")}, "bad archive"},
    };
    for (const auto& c : cases) {
        QDir(modelsFolder()).removeRecursively();
        const test::ProcessResult r = runCli(c.hub, c.args);
        EXPECT_EQ(r.exitCode, 1) << c.label;
        const QString err = QString::fromUtf8(r.err).trimmed();
        EXPECT_FALSE(err.contains(QLatin1Char('\n'))) << c.label << ": " << err.toStdString();
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.reason))) << c.label << ": " << err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(modelsFolder() + QStringLiteral("/ggml-small.bin")));
    EXPECT_TRUE(QFileInfo::exists(modelsFolder() + QStringLiteral("/ggml-base-encoder.mlmodelc.zip")))
        << "a bad archive stays where it is";
    EXPECT_FALSE(QFileInfo::exists(modelsFolder() + QStringLiteral("/ggml-base-encoder.mlmodelc")));

    EXPECT_EQ(runCli(server.base(), {QStringLiteral("download")}).exitCode, 2);
    EXPECT_EQ(runCli(server.base(), {QStringLiteral("frobnicate")}).exitCode, 2);
    Preferences::standard().remove(prefs::modelHubBaseURL);
    QDir(modelsFolder()).removeRecursively();
}
