// The exports at scale. Modes:
//   export_bench text                       every format of 100,000 tiles, one in ten with a note
//                                           of 200 characters (subtitles: 100,000 tiles of one
//                                           interview), best of three, in seconds; with an
//                                           extension (docx, qdpx…) that format alone
//   export_bench make DIR INTERVIEWS MIB    DIR/audio/*.m4a (random bytes) and DIR/project.quorvel
//                                           holding them as its interviews' audio
//   export_bench qdpx PROJECT OUT           opens PROJECT as the application does and writes OUT
// bench/export runs them and prints the ratios against zip -0.

#include "BigProject.h"

#include "document/ProjectFile.h"
#include "export/Exporter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>

using namespace quorvel;

namespace {

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

struct Timing {
    double wall = 0;
    double cpu = 0;
};

Timing timeExport(const Project& project, const ExportRequest& request, const QString& path)
{
    QElapsedTimer clock;
    const double cpu = cpuSeconds();
    clock.start();
    const ExportResult result = exportProject(project, request, path);
    const Timing t{double(clock.nsecsElapsed()) / 1e9, cpuSeconds() - cpu};
    if (!result.ok()) {
        std::fprintf(stderr, "export_bench: %s\n", qPrintable(result.error));
        std::exit(1);
    }
    return t;
}

// The benchmark project as researchers' projects are: each interview has its recording (a few
// bytes stand for it here, so that a REFI-QDA project times its transcripts and sync points,
// not the copy of the audio), and one tile in ten carries a note of about 200 characters with
// a line break in it.
Project realisticProject(Project project)
{
    for (Interview& interview : project.interviews)
        interview.audioData = SharedBytes(QByteArray(1024, 'a'));
    const QString note = QStringLiteral(
        "Relancer sur ce point : le client parle de l'équipe, pas de lui-même. Comparer avec l'entretien "
        "précédent, où la même idée revient.\nÀ coder aussi « confiance » si le passage suivant le confirme.");
    for (qsizetype i = 0; i < project.tiles.size(); ++i)
        project.tiles[i].notes = i % 10 == 0 ? std::optional<QString>(note) : std::nullopt;
    return project;
}

int text(const QString& only)
{
    QTemporaryDir dir;
    // QUORVEL_BENCH_KEEP=1 leaves the files for a look inside.
    if (qEnvironmentVariableIsSet("QUORVEL_BENCH_KEEP")) {
        dir.setAutoRemove(false);
        std::printf("files in %s\n", qPrintable(dir.path()));
    }
    const Project project = realisticProject(bigProject());
    Project oneInterview = project;
    for (Tile& tile : oneInterview.tiles)
        tile.interviewId = 1;
    std::printf("%d tiles, best of 3 runs\n", TileCount);
    for (ExportFormat format : allExportFormats) {
        if (!only.isEmpty() && exportFormatExtension(format) != only)
            continue;
        const bool subtitles = exportFormatIsSubtitles(format);
        const Project& source = subtitles ? oneInterview : project;
        const ExportRequest request{.format = format, .scope = subtitles ? ExportScope::interview(1) : ExportScope{}};
        const QString path = dir.filePath(QStringLiteral("out.") + exportFormatExtension(format));
        Timing best{1e9, 1e9};
        for (int run = 0; run < 3; ++run) {
            const Timing t = timeExport(source, request, path);
            best = {std::min(best.wall, t.wall), std::min(best.cpu, t.cpu)};
        }
        std::printf("%-5s %s wall %6.3f s | cpu %6.3f s | %9lld bytes | target <= 1 s%s\n",
                    qPrintable(exportFormatExtension(format)), subtitles ? "(one interview)" : "(20 interviews) ",
                    best.wall, best.cpu, static_cast<long long>(QFileInfo(path).size()),
                    format == ExportFormat::Qdpx ? " (1 KB of audio each)" : "");
    }
    return 0;
}

// Random bytes: neither zip -0 nor the export compresses a recording, and neither may find a
// shortcut in it.
QByteArray noise(qsizetype size, quint64 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    auto* words = reinterpret_cast<quint64*>(bytes.data());
    quint64 x = seed * 0x9E3779B97F4A7C15ull + 1;
    for (qsizetype i = 0; i < size / 8; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        words[i] = x;
    }
    return bytes;
}

int make(const QString& dir, int interviews, int mib)
{
    QDir(dir).mkpath(QStringLiteral("audio"));
    Project project = bigProject();
    project.interviews.resize(interviews);
    for (Tile& tile : project.tiles)
        tile.interviewId = (*tile.interviewId - 1) % interviews + 1;
    std::sort(project.tiles.begin(), project.tiles.end(), [](const Tile& a, const Tile& b) {
        return *a.interviewId < *b.interviewId || (*a.interviewId == *b.interviewId && a.start < b.start);
    });
    for (int i = 0; i < interviews; ++i) {
        const QByteArray audio = noise(qsizetype(mib) * 1000 * 1000, quint64(i));
        QFile file(dir + QStringLiteral("/audio/%1.m4a").arg(i, 2, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly) || file.write(audio) != audio.size())
            return 1;
        project.interviews[i].audioData = SharedBytes(audio);
    }
    QString error;
    if (!writeProjectFile(project, dir + QStringLiteral("/project.quorvel"), &error)) {
        std::fprintf(stderr, "export_bench: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}

int qdpx(const QString& projectPath, const QString& out)
{
    ProjectReadResult read = readProjectFile(projectPath);
    if (!read) {
        std::fprintf(stderr, "export_bench: %s\n", qPrintable(read.error));
        return 1;
    }
    const Timing t = timeExport(*read.project, {.format = ExportFormat::Qdpx}, out);
    std::printf("seconds=%.3f cpu=%.3f\n", t.wall, t.cpu);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Each export logs a line of counts and times; the benchmark prints its own.
    QLoggingCategory::setFilterRules(QStringLiteral("quorvel.export.info=false"));
    const QStringList args = [&] {
        QStringList a;
        for (int i = 1; i < argc; ++i)
            a << QString::fromLocal8Bit(argv[i]);
        return a;
    }();
    if (args.value(0) == QLatin1String("text") && args.size() <= 2)
        return text(args.value(1));
    if (args.value(0) == QLatin1String("make") && args.size() == 4)
        return make(args.at(1), args.at(2).toInt(), args.at(3).toInt());
    if (args.value(0) == QLatin1String("qdpx") && args.size() == 3)
        return qdpx(args.at(1), args.at(2));
    std::fprintf(stderr, "usage: export_bench text [EXTENSION] | make DIR INTERVIEWS MIB | qdpx PROJECT OUT\n");
    return 2;
}
