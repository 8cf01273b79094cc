#include "../document/LegacyFiles.h"

#include "document/ProjectFile.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

ProcessResult cli(const QStringList& args)
{
    return runProcess(QStringLiteral(QUORVEL_BINARY_DIR "/src/cli/quorvel-cli"), args);
}

TEST(CliConvertLegacy, ConvertsIntoANewFile)
{
    const QString dir = freshDir();
    const QString legacy = dir + QStringLiteral("/study.old");
    const QString converted = dir + QStringLiteral("/study.quorvel");
    writePlistWithPython(legacy, legacyRoot(4));

    const ProcessResult r = cli({QStringLiteral("convert-legacy"), legacy, converted});
    ASSERT_TRUE(r.started) << "quorvel-cli is not built";
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    const ProjectReadResult read = readProjectFile(converted);
    ASSERT_TRUE(read) << read.error.toStdString();
    EXPECT_EQ(read.project->lastID, 4);
    ASSERT_EQ(read.project->interviews.size(), 2);
    EXPECT_FALSE(read.project->interviews[0].model.has_value());
    EXPECT_EQ(read.project->interviews[0].language, Language::fr);
    EXPECT_EQ(read.project->tiles.size(), 3);
}

TEST(CliConvertLegacy, FailuresGiveOneLineAndStatusOne)
{
    const QString dir = freshDir();
    const QString legacy = dir + QStringLiteral("/study.old");
    writePlistWithPython(legacy, legacyRoot());
    const QString existing = dir + QStringLiteral("/there.quorvel");
    writeFile(existing, "keep me");
    const QString garbage = dir + QStringLiteral("/garbage.old");
    writeFile(garbage, "bplist00 but not really");
    // Neither waits for a writer nor reads forever.
    const QString fifo = dir + QStringLiteral("/fifo.old");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    struct Case {
        const char* name;
        QStringList args;
        int status;
    };
    const std::vector<Case> cases = {
        {"NEW exists", {legacy, existing}, 1},
        {"OLD missing", {dir + QStringLiteral("/none.old"), dir + QStringLiteral("/a.quorvel")}, 1},
        {"OLD undecodable", {garbage, dir + QStringLiteral("/b.quorvel")}, 1},
        {"OLD a FIFO", {fifo, dir + QStringLiteral("/d.quorvel")}, 1},
        {"OLD a device", {QStringLiteral("/dev/zero"), dir + QStringLiteral("/e.quorvel")}, 1},
        {"OLD a folder", {dir, dir + QStringLiteral("/f.quorvel")}, 1},
        {"one file", {legacy}, 2},
        {"unknown option", {QStringLiteral("--force"), legacy, dir + QStringLiteral("/c.quorvel")}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProcessResult r = cli(QStringList{QStringLiteral("convert-legacy")} + c.args);
        ASSERT_TRUE(r.started);
        EXPECT_EQ(r.exitCode, c.status);
        if (c.status == 1) {
            EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
            EXPECT_TRUE(r.err.startsWith("quorvel-cli convert-legacy: ")) << r.err.toStdString();
        }
    }
    EXPECT_EQ(readFile(existing), QByteArray("keep me"));
    for (const char* name : {"/a.quorvel", "/b.quorvel", "/c.quorvel", "/d.quorvel", "/e.quorvel", "/f.quorvel"})
        EXPECT_FALSE(QFileInfo::exists(dir + QString::fromUtf8(name)));

    const ProcessResult help = cli({QStringLiteral("convert-legacy"), QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("convert-legacy OLD NEW"));
}

} // namespace
