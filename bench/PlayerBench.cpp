// The audio player in the real document window, offscreen, with 100,000 tiles and interviews of
// about 100 MB of audio each. Targets: selecting a tile until the player is ready within 30 ms of
// the main thread (no copy of the audio), one updateSlider tick within 1 ms.
//
// "Ready" is the selection handled: the audio probed, the old pipeline stopped, the new one
// created and asked to preroll. The preroll itself runs on GStreamer's threads; its wall time is
// reported as the counter prerolled_ms.

#include "BigProject.h"
#include "document/Content.h"
#include "platform/UndoManager.h"
#include "ui/GstAudioBackend.h"
#include "ui/GstAudioPlayer.h"
#include "ui/WorkspaceWindow.h"
#include "workspace/PlayerController.h"
#include "workspace/SharedPlayer.h"
#include "workspace/ViewController.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <memory>

using namespace quorvel;

namespace {

// About 100 MB of AAC (2600 s at 320 kb/s), made once and kept in the cache folder.
QByteArray bigAudio()
{
    const QString dir = qEnvironmentVariable("QUORVEL_CACHE_DIR", QDir::homePath() + QStringLiteral("/.cache/quorvel"));
    QDir().mkpath(dir);
    const QString path = dir + QStringLiteral("/player-bench-100MB.m4a");
    if (!QFile::exists(path)) {
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"),
                     {QStringLiteral("-nostdin"), QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"),
                      QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                      QStringLiteral("sine=frequency=440:sample_rate=44100:duration=2600"), QStringLiteral("-ac"),
                      QStringLiteral("2"), QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-b:a"),
                      QStringLiteral("320k"), path + QStringLiteral(".part.m4a")});
        ffmpeg.waitForFinished(-1);
        QFile::rename(path + QStringLiteral(".part.m4a"), path);
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The big project, interviews 1 and 2 with their own copy of the audio (distinct bytes, so each
// selection of the other makes a new player).
struct OpenWindow {
    OpenWindow()
    {
        const QByteArray audio = bigAudio();
        Project p = bigProject();
        p.interviews[0].audioData = SharedBytes(audio);
        p.interviews[1].audioData = SharedBytes(QByteArray(audio.constData(), audio.size()));
        audioSize = audio.size();
        content = std::make_shared<Content>(std::move(p));
        window.attachToDocument(&undo);
        window.setRepresentedObject(content);
        window.resize(1280, 800);
        window.show();
        QApplication::processEvents();
    }
    // What the table does on a user's click.
    void select(qint64 row)
    {
        window.selectRows({row});
        window.controller().tableViewSelectionIsChanging();
    }
    UndoManager undo;
    std::shared_ptr<Content> content;
    WorkspaceWindow window;
    qint64 audioSize = 0;
};

OpenWindow& sharedWindow()
{
    static OpenWindow* w = new OpenWindow; // lives until exit, with the application
    return *w;
}

void BM_SelectTileUntilReady(benchmark::State& state)
{
    OpenWindow& w = sharedWindow();
    // A tile of interview 1 and one of interview 2, 100 s into their audio.
    const qint64 rows[] = {20, TileCount / InterviewCount + 20};
    int next = 0;
    double prerollMs = 0;
    int prerolls = 0;
    for (auto _ : state) {
        w.select(rows[next]);
        next = 1 - next;
        state.PauseTiming();
        QElapsedTimer clock;
        clock.start();
        auto* player = dynamic_cast<GstAudioPlayer*>(SharedPlayer::instance().player());
        while (player && !player->isPrepared() && clock.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        prerollMs += double(clock.nsecsElapsed()) / 1e6;
        ++prerolls;
        state.ResumeTiming();
    }
    state.counters["prerolled_ms"] = prerolls ? prerollMs / prerolls : 0;
    state.counters["audio_MB"] = double(w.audioSize) / 1e6;
}
BENCHMARK(BM_SelectTileUntilReady)->Unit(benchmark::kMillisecond)->UseRealTime();

// The timer's step: slider, label and the follow step's scan of the tiles. Range 0: the tile
// being heard is near the start of the list; 1: no tile of the interview matches, so every tile
// is looked at.
void BM_UpdateSliderTick(benchmark::State& state)
{
    OpenWindow& w = sharedWindow();
    w.select(20);
    if (state.range(0) == 1)
        SharedPlayer::instance().currentInterviewId = InterviewCount; // its tiles lie past the audio
    state.SetLabel(state.range(0) == 0 ? "match near the start" : "no match, every tile scanned");
    PlayerController& player = w.window.controller().player();
    for (auto _ : state)
        player.updateSlider();
    SharedPlayer::instance().currentInterviewId = 1;
}
BENCHMARK(BM_UpdateSliderTick)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.info=false");
    QApplication app(argc, argv);
    // As the application does: the window plays through GStreamer.
    SharedPlayer::instance().setBackend(std::make_shared<GstAudioBackend>());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SharedPlayer::instance().reset();
    return 0;
}
