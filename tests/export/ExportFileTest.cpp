#include "ExportTestProject.h"

#include "export/ExportProgress.h"
#include "export/Exporter.h"

#include <QDir>
#include <QFile>

#include <algorithm>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

QStringList entries(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

class RecordingProgress final : public ExportProgress {
public:
    explicit RecordingProgress(double cancelAt = 2)
        : m_cancelAt(cancelAt)
    {
    }
    void setProgress(double fraction) override { values << fraction; }
    bool isCancelled() const override { return !values.isEmpty() && values.constLast() >= m_cancelAt; }
    QList<double> values;

private:
    double m_cancelAt;
};

} // namespace

TEST(ExportFile, EveryFormatWritesAProjectWithoutTiles)
{
    // Each file is still one its readers accept: a document with no paragraph of tiles, a
    // table with its header alone, WebVTT without cues, a project without sources. SubRip has
    // no form for a file without cues: that export is refused and writes nothing.
    const QString dir = freshDir();
    for (ExportFormat format : allExportFormats) {
        SCOPED_TRACE(exportFormatExtension(format).toStdString());
        const QString path = dir + QStringLiteral("/empty.") + exportFormatExtension(format);
        const ExportResult result = exportProject(Project{}, {.format = format}, path);
        if (format == ExportFormat::Srt) {
            EXPECT_EQ(result.error, QStringLiteral("There are no tiles to export"));
            EXPECT_FALSE(QFile::exists(path));
            continue;
        }
        ASSERT_TRUE(result.ok()) << result.error.toStdString();
        EXPECT_TRUE(QFile::exists(path));
    }
    EXPECT_EQ(readFile(dir + QStringLiteral("/empty.vtt")), QByteArray("WEBVTT\n"));
    EXPECT_EQ(readFile(dir + QStringLiteral("/empty.csv")),
              QByteArray("\xEF\xBB\xBFInterview,Start,End,Start (HH:MM:SS),Text,Notes,Tags,Starred,Done,speaker\r\n"));
    const ProcessResult zip = runProcess(
        QStringLiteral("python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import sys,zipfile; [zipfile.ZipFile(a).testzip() for a in sys.argv[1:3]] ; "
                        "open(sys.argv[3],'wb').write(zipfile.ZipFile(sys.argv[2]).read('project.qde'))"),
         dir + QStringLiteral("/empty.docx"), dir + QStringLiteral("/empty.qdpx"), dir + QStringLiteral("/empty.qde")});
    EXPECT_EQ(zip.exitCode, 0) << zip.err.toStdString();
    const ProcessResult lint = runProcess(QStringLiteral("xmllint"),
                                          {QStringLiteral("--noout"), QStringLiteral("--schema"),
                                           QStringLiteral(QUORVEL_SOURCE_DIR "/../shared/refi-qda/Project.xsd"),
                                           dir + QStringLiteral("/empty.qde")});
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
}

TEST(ExportFile, AnUnwritableTargetFailsWithOneLineAndLeavesNothing)
{
    const Project project = trickyProject();
    const QString dir = freshDir();
    writeFile(dir + QStringLiteral("/plain-file"), "x");
    QDir(dir).mkdir(QStringLiteral("a-folder.docx"));
    const QStringList before = entries(dir);
    const QString targets[] = {
        dir + QStringLiteral("/plain-file/inside"), // a file where a folder should be
        dir + QStringLiteral("/missing/out"),      // no such folder
        dir + QStringLiteral("/a-folder.docx"),    // a folder where the file should be
    };
    for (ExportFormat format : allExportFormats) {
        for (const QString& target : targets) {
            SCOPED_TRACE((exportFormatExtension(format) + u' ' + target).toStdString());
            const ExportResult result = exportProject(project, {.format = format, .scope = ExportScope::interview(0)}, target);
            EXPECT_FALSE(result.ok());
            EXPECT_FALSE(result.cancelled);
            EXPECT_TRUE(result.error.contains(target)) << result.error.toStdString();
            EXPECT_FALSE(result.error.contains(u'\n'));
        }
    }
    EXPECT_EQ(entries(dir), before);
    EXPECT_TRUE(entries(dir + QStringLiteral("/a-folder.docx")).isEmpty());
}

TEST(ExportFile, ACancelledExportLeavesTheFormerFileAsItWas)
{
    Project project = trickyProject();
    for (int i = 0; i < 4; ++i) {
        Interview more = project.interviews.at(0);
        more.id = 10 + i;
        more.audioData = SharedBytes(fakeAudio(4 * 1024 * 1024, char('c' + i)));
        project.interviews << more;
    }
    const QString dir = freshDir();
    const QString path = dir + QStringLiteral("/study.qdpx");
    writeFile(path, "an earlier export");

    RecordingProgress cancelling(0.3);
    const ExportResult stopped = exportProject(project, {.format = ExportFormat::Qdpx}, path, &cancelling);
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_TRUE(stopped.error.isEmpty());
    EXPECT_EQ(readFile(path), QByteArray("an earlier export"));
    EXPECT_EQ(entries(dir), QStringList{QStringLiteral("study.qdpx")}) << "no temporary file left behind";

    RecordingProgress progress;
    ASSERT_TRUE(exportProject(project, {.format = ExportFormat::Qdpx}, path, &progress).ok());
    ASSERT_FALSE(progress.values.isEmpty());
    EXPECT_TRUE(std::is_sorted(progress.values.cbegin(), progress.values.cend()));
    EXPECT_DOUBLE_EQ(progress.values.constLast(), 1.0);
    EXPECT_GT(QFileInfo(path).size(), 16 * 1024 * 1024);
    EXPECT_EQ(entries(dir), QStringList{QStringLiteral("study.qdpx")});
}
