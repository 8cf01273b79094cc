// project_file_bench make|save|open|read|write PATH [interviews audioMiB tiles]
//   make: builds a project and writes it to PATH.
//   save: builds the same project in memory, then times writeProjectFile alone.
//   open: times readProjectFile alone (run it under /usr/bin/time for the peak memory).
//   read: times reading the file into one buffer, without decoding it.
//   write: times writing the audio alone through QSaveFile, without encoding anything.
// Each mode prints one line "seconds=… cpu=… tiles=…"; bench/project-file compares the figures.
#include "document/ProjectFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>

#include <QFile>
#include <QSaveFile>

#include <sys/mman.h>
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
    const int perInterview = (tileCount + interviewCount - 1) / interviewCount;
    for (int t = 0; t < tileCount; ++t) {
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
        p.tiles.append(tile);
    }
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
    QLoggingCategory::setFilterRules(QStringLiteral("quorvel.document.info=false"));
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: project_file_bench make|save|open PATH [interviews audioMiB tiles]\n");
        return 2;
    }
    const QString mode = args[1];
    const QString path = args[2];
    const int interviews = args.size() > 3 ? args[3].toInt() : 10;
    const qsizetype audioMiB = args.size() > 4 ? args[4].toInt() : 100;
    const int tiles = args.size() > 5 ? args[5].toInt() : 50000;

    QElapsedTimer timer;
    if (mode == QLatin1String("read")) {
        // The floor for any reader that keeps the file in memory: one buffer, filled once, in the
        // way readProjectFile fills it, and nothing decoded.
        const double cpu0 = cpuSeconds();
        timer.start();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return 1;
        QByteArray bytes(file.size(), Qt::Uninitialized);
#ifdef MADV_HUGEPAGE
        const quintptr begin = (quintptr(bytes.data()) + 4095) & ~quintptr(4095);
        const quintptr end = (quintptr(bytes.data()) + quintptr(bytes.size())) & ~quintptr(4095);
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
        for (qint64 got = 0; got < bytes.size();) {
            const qint64 n = file.read(bytes.data() + got, bytes.size() - got);
            if (n <= 0)
                return 1;
            got += n;
        }
        std::printf("seconds=%.4f cpu=%.4f bytes=%lld\n", timer.nsecsElapsed() / 1e9, cpuSeconds() - cpu0,
                    static_cast<long long>(bytes.size()));
        return 0;
    }
    if (mode == QLatin1String("open")) {
        const double cpu0 = cpuSeconds();
        timer.start();
        const ProjectReadResult r = readProjectFile(path);
        const double seconds = timer.nsecsElapsed() / 1e9;
        const double cpu = cpuSeconds() - cpu0;
        if (!r) {
            std::fprintf(stderr, "%s\n", qPrintable(r.error));
            return 1;
        }
        std::printf("seconds=%.4f cpu=%.4f tiles=%lld\n", seconds, cpu, static_cast<long long>(r.project->tiles.size()));
        return 0;
    }
    if (mode == QLatin1String("write")) {
        // The floor for saving: the same audio written from memory through QSaveFile (which
        // syncs to disk before renaming), with no encoding at all.
        const Project p = makeProject(interviews, audioMiB, tiles);
        const double cpu0 = cpuSeconds();
        timer.start();
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        for (const Interview& in : p.interviews) {
            if (file.write(in.audioData->data(), in.audioData->size()) != in.audioData->size())
                return 1;
        }
        if (!file.commit())
            return 1;
        std::printf("seconds=%.4f cpu=%.4f\n", timer.nsecsElapsed() / 1e9, cpuSeconds() - cpu0);
        return 0;
    }
    if (mode == QLatin1String("make") || mode == QLatin1String("save")) {
        const Project p = makeProject(interviews, audioMiB, tiles);
        QString error;
        const double cpu0 = cpuSeconds();
        timer.start();
        if (!writeProjectFile(p, path, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        std::printf("seconds=%.4f cpu=%.4f tiles=%lld\n", timer.nsecsElapsed() / 1e9, cpuSeconds() - cpu0,
                    static_cast<long long>(p.tiles.size()));
        return 0;
    }
    std::fprintf(stderr, "unknown mode %s\n", argv[1]);
    return 2;
}
