// project_file_bench MODE PATH [interviews audioMiB tiles]
//   make PATH: builds a project and writes it to PATH.
//   open PATH: times readProjectFile alone (run it under /usr/bin/time for the peak memory).
//   save PATH OUT: opens PATH, adds a small interview (as the new-interview dialog does) and
//       times writing the project to OUT, synced to disk as every save is.
//   append N: times Content::appendTile on a project of N tiles while a saved copy of the project
//       is held (as the document holds what it last wrote), against copying the project once.
// Each mode prints one line "seconds=… cpu=… …"; bench/project-file compares the figures.
#include "document/Content.h"
#include "document/ProjectFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>

using namespace quorvel;

namespace {

QByteArray pseudoAudio(qsizetype size, quint64 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint64 x = seed * 0x9E3779B97F4A7C15ULL + 1;
    char* p = bytes.data();
    for (qsizetype i = 0; i + 8 <= size; i += 8) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        std::memcpy(p + i, &x, 8);
    }
    return bytes;
}

Tile benchTile(int t, int perInterview)
{
    Tile tile;
    tile.interviewId = t / perInterview;
    tile.start = qint64(t % perInterview) * 420;
    tile.end = tile.start + 400;
    tile.text = t % 3 ? QStringLiteral("Alors oui, je pense que la question du temps de travail revient souvent "
                                       "dans nos échanges, numéro %1.").arg(t)
                      : QStringLiteral("Well, we talked about it at length during the meeting, segment %1.").arg(t);
    tile.starred = t % 17 == 0;
    if (t % 10 == 0)
        tile.notes = QStringLiteral("À relire avec l'équipe");
    if (t % 4 == 0)
        tile.tags = {QStringLiteral("tag %1").arg(t % 20), QStringLiteral("organisation")};
    if (t % 5 == 0)
        tile.done = t % 2 == 0;
    return tile;
}

Project makeProject(int interviewCount, qsizetype audioMiB, int tileCount)
{
    Project p;
    p.client = QStringLiteral("Fédération des coopératives");
    p.projectName = QStringLiteral("Étude terrain 2026");
    p.phase = QStringLiteral("analyse");
    p.lastID = interviewCount - 1;
    for (int i = 0; i < interviewCount; ++i) {
        Interview in;
        in.id = i;
        in.name = QStringLiteral("Entretien %1").arg(i + 1);
        in.comment = QStringLiteral("Enregistré sur site, durée longue");
        in.category = i % 2 ? QStringLiteral("Adhérents") : QStringLiteral("Salariés");
        in.date = Date{790000000.0 + i * 86400.5};
        in.audioData = SharedBytes(pseudoAudio(audioMiB << 20, quint64(i) + 1));
        in.model = QStringLiteral("ggml-large-v3.bin");
        in.language = Language::fr;
        p.interviews.append(in);
    }
    const int perInterview = std::max(1, (tileCount + interviewCount - 1) / std::max(1, interviewCount));
    p.tiles.reserve(tileCount);
    for (int t = 0; t < tileCount; ++t)
        p.tiles.append(benchTile(t, perInterview));
    return p;
}

// User plus system time of this process so far: on a busy machine the wall clock also counts
// the time other processes held the cores.
double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("quorvel.*.info=false"));
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: project_file_bench make|open|save|append ...\n");
        return 2;
    }
    const QString mode = args[1];
    QElapsedTimer timer;

    if (mode == QLatin1String("make")) {
        const int interviews = args.size() > 3 ? args[3].toInt() : 10;
        const qsizetype audioMiB = args.size() > 4 ? args[4].toInt() : 100;
        const int tiles = args.size() > 5 ? args[5].toInt() : 50000;
        QString error;
        if (!writeProjectFile(makeProject(interviews, audioMiB, tiles), args[2], &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        return 0;
    }
    if (mode == QLatin1String("open")) {
        const double cpu0 = cpuSeconds();
        timer.start();
        const ProjectReadResult r = readProjectFile(args[2]);
        const double seconds = timer.nsecsElapsed() / 1e9;
        const double cpu = cpuSeconds() - cpu0;
        if (!r) {
            std::fprintf(stderr, "%s\n", qPrintable(r.error));
            return 1;
        }
        std::printf("seconds=%.4f cpu=%.4f tiles=%lld\n", seconds, cpu, static_cast<long long>(r.project->tiles.size()));
        return 0;
    }
    if (mode == QLatin1String("save") && args.size() > 3) {
        ProjectReadResult r = readProjectFile(args[2]);
        if (!r) {
            std::fprintf(stderr, "%s\n", qPrintable(r.error));
            return 1;
        }
        Project p = *r.project;
        Interview added;
        added.id = p.lastID.value_or(-1) + 1;
        added.name = QStringLiteral("Entretien ajouté");
        added.audioData = SharedBytes(pseudoAudio(2 << 20, 99));
        p.interviews.append(added);
        p.lastID = added.id;
        QString error;
        const double cpu0 = cpuSeconds();
        timer.start();
        if (!writeProjectFile(p, args[3], &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        std::printf("seconds=%.4f cpu=%.4f\n", timer.nsecsElapsed() / 1e9, cpuSeconds() - cpu0);
        return 0;
    }
    if (mode == QLatin1String("append")) {
        const int count = args[2].toInt();
        constexpr int appends = 2000;
        Content content(makeProject(20, 0, count));
        Tile tile = benchTile(1, 1);
        tile.text = QStringLiteral(" Une phrase de plus dans l'entretien. ");
        const Project held = *content.project(); // what the document last wrote
        // The first append after a save detaches the tile list from the copy the save holds:
        // one copy of the list per save, timed apart from the appends that follow it.
        timer.start();
        content.appendTile(tile);
        const double first = timer.nsecsElapsed() / 1e9;
        timer.start();
        for (int i = 0; i < appends; ++i)
            content.appendTile(tile);
        const double perAppend = timer.nsecsElapsed() / 1e9 / appends;
        timer.start();
        const Project copy = *content.project();
        Project changed = copy;
        changed.tiles.append(tile); // detaches: the whole list is copied
        const double perCopy = timer.nsecsElapsed() / 1e9;
        std::printf("seconds=%.9f cpu=0 copy=%.6f first=%.6f tiles=%lld held=%lld\n", perAppend, perCopy, first,
                    static_cast<long long>(content.project()->tiles.size()), static_cast<long long>(held.tiles.size()));
        return 0;
    }
    std::fprintf(stderr, "unknown mode %s\n", argv[1]);
    return 2;
}
