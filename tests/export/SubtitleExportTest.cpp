#include "ExportTestProject.h"

#include "export/Exporter.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Each cue as ffprobe reads it: "start-duration" in seconds.
QStringList ffprobeCues(const QString& path)
{
    const ProcessResult r = runProcess(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"),
                                                                  QStringLiteral("-show_entries"),
                                                                  QStringLiteral("packet=pts_time,duration_time"),
                                                                  QStringLiteral("-of"), QStringLiteral("csv=p=0"), path});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    QStringList cues;
    for (const QByteArray& line : r.out.split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(',');
        if (fields.size() >= 2)
            cues << QStringLiteral("%1-%2").arg(fields.at(0).toDouble()).arg(fields.at(1).toDouble());
    }
    return cues;
}

} // namespace

TEST(SubtitleExport, FfmpegReadsOneCuePerTileInTimeOrder)
{
    const Project project = trickyProject();
    // Negative start clamped; no end: the next start, or 2 s for the last; overlaps kept.
    const QStringList expected{QStringLiteral("0-1.5"), QStringLiteral("1.5-2.5"), QStringLiteral("4-2.2"),
                               QStringLiteral("5-2"), QStringLiteral("9-2")};
    for (ExportFormat format : {ExportFormat::Srt, ExportFormat::Vtt}) {
        SCOPED_TRACE(exportFormatExtension(format).toStdString());
        const QString path = freshDir() + QStringLiteral("/cues.") + exportFormatExtension(format);
        const ExportResult result = exportProject(project, {.format = format, .scope = ExportScope::interview(0)}, path);
        ASSERT_TRUE(result.ok()) << result.error.toStdString();
        EXPECT_EQ(ffprobeCues(path), expected);

        const ProcessResult read = runProcess(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"),
                                                                        QStringLiteral("-i"), path, QStringLiteral("-map"),
                                                                        QStringLiteral("0"), QStringLiteral("-c"),
                                                                        QStringLiteral("copy"), QStringLiteral("-f"),
                                                                        QStringLiteral("null"), QStringLiteral("-")});
        EXPECT_EQ(read.exitCode, 0);
        EXPECT_TRUE(read.err.isEmpty()) << read.err.toStdString();

        // ffmpeg's own SubRip output of the cues: VTT's references are read back as the
        // characters, a '<' of SubRip is not taken for markup (its invisible separator aside, the
        // text is the tile's), line breaks stay, a blank line inside a tile is dropped (it would
        // end the cue).
        const ProcessResult srt = runProcess(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"),
                                                                       QStringLiteral("-i"), path, QStringLiteral("-f"),
                                                                       QStringLiteral("srt"), QStringLiteral("-")});
        EXPECT_EQ(srt.exitCode, 0) << srt.err.toStdString();
        const QString text = QString::fromUtf8(srt.out).remove(u'\r').remove(u'\u200B');
        EXPECT_TRUE(text.contains(QStringLiteral("Il a dit \"oui\", puis <non> & rien"))) << srt.out.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("ligne 1\nligne 2\nligne 4\n"))) << srt.out.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Bonjour à tous 😀")));
        EXPECT_TRUE(text.contains(QStringLiteral("fin --> x > y")));
        EXPECT_TRUE(text.contains(QStringLiteral("\n\u00A0\n")) || format == ExportFormat::Vtt) << "an empty tile keeps its cue";
    }
}

TEST(SubtitleExport, VttEscapesMarkupAndSubtitlesRefuseSeveralInterviews)
{
    const Project project = trickyProject();
    const QString dir = freshDir();
    ASSERT_TRUE(exportProject(project, {.format = ExportFormat::Vtt, .scope = ExportScope::interview(0)},
                              dir + QStringLiteral("/a.vtt"))
                    .ok());
    const QByteArray vtt = readFile(dir + QStringLiteral("/a.vtt"));
    EXPECT_TRUE(vtt.startsWith("WEBVTT\n"));
    EXPECT_TRUE(vtt.contains("puis &lt;non&gt; &amp; rien"));
    EXPECT_TRUE(vtt.contains("fin --&gt; x &gt; y"));

    for (ExportFormat format : {ExportFormat::Srt, ExportFormat::Vtt}) {
        const QString path = dir + QStringLiteral("/all.") + exportFormatExtension(format);
        const ExportResult whole = exportProject(project, {.format = format}, path);
        EXPECT_FALSE(whole.ok());
        EXPECT_TRUE(whole.error.contains(QStringLiteral("one interview"))) << whole.error.toStdString();
        EXPECT_FALSE(QFile::exists(path));
    }
}

// ffprobe rejects a SubRip file without cues, so an interview without tiles is refused by name
// and nothing is written; WebVTT keeps its header-only file, which its readers accept.
TEST(SubtitleExport, SrtOfAnInterviewWithoutTilesIsRefused)
{
    const Project project = trickyProject();
    const QString dir = freshDir();
    const ExportResult srt = exportProject(project, {.format = ExportFormat::Srt, .scope = ExportScope::interview(1)},
                                           dir + QStringLiteral("/vide.srt"));
    EXPECT_EQ(srt.error, QStringLiteral("\u201CVide\u201D has no tiles to export"));
    EXPECT_FALSE(QFile::exists(dir + QStringLiteral("/vide.srt")));
    EXPECT_TRUE(exportProject(project, {.format = ExportFormat::Vtt, .scope = ExportScope::interview(1)},
                              dir + QStringLiteral("/vide.vtt"))
                    .ok());
}
