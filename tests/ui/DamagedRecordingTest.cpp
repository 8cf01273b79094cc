// A recording the player cannot play, met as a user meets it: stored damaged in the project, or
// cut short in the project file while the project is open. The real player plays into a private
// sound server; the project is read from its file, so its audio is a range of that file.

#include "document/ContentFixtures.h"
#include "document/ProjectFile.h"
#include "platform/ReadOnlyFile.h"
#include "platform/UndoManager.h"
#include "support/SoundServer.h"
#include "support/TestSupport.h"
#include "support/TestWait.h"
#include "ui/GstAudioBackend.h"
#include "ui/GstAudioPlayer.h"
#include "ui/PlayerControls.h"
#include "ui/TileTableModel.h"
#include "ui/WorkspaceWindow.h"
#include "workspace/PlayerController.h"
#include "workspace/SharedPlayer.h"
#include "workspace/ViewController.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <iostream>

namespace quorvel {
namespace {

using test::SoundServer;
using test::waitFor;

const QString damagedName = QStringLiteral("Entretien 3");
const QString damagedLine = QStringLiteral("Cannot play \u201CEntretien 3\u201D: the recording is damaged");

QByteArray encode(const QStringList& arguments)
{
    const QString path = test::freshDir(QStringLiteral("audio")) + QStringLiteral("/a.m4a");
    QStringList all = {QStringLiteral("-nostdin"), QStringLiteral("-loglevel"), QStringLiteral("error")};
    all << arguments << path;
    const test::ProcessResult r = test::runProcess(QStringLiteral("ffmpeg"), all);
    return r.exitCode == 0 ? test::readFile(path) : QByteArray();
}

// Six seconds of a tone in an m4a as the new-interview dialog stores it (its index at the end).
QByteArray shortRecording()
{
    static const QByteArray bytes = encode({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                            QStringLiteral("sine=frequency=600:sample_rate=44100:duration=6"),
                                            QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-b:a"),
                                            QStringLiteral("128k")});
    return bytes;
}

// Some 25 MB of AAC (seven minutes), made once into the build folder: a recording whose whole
// would show in the process's memory. Noise at 96 kHz keeps the encoder at a high rate.
QString longRecordingPath()
{
    static const QString path = [] {
        const QString dir = QStringLiteral(QUORVEL_BINARY_DIR "/test-cache");
        const QString file = dir + QStringLiteral("/player-long-recording.m4a");
        if (QFile::exists(file))
            return file;
        QDir().mkpath(dir);
        // Test processes may run side by side: each writes its own part, the rename is atomic.
        const QString part = file + QStringLiteral(".%1.part.m4a").arg(QCoreApplication::applicationPid());
        const test::ProcessResult r = test::runProcess(
            QStringLiteral("ffmpeg"),
            {QStringLiteral("-nostdin"), QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"),
             QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
             QStringLiteral("anoisesrc=sample_rate=96000:amplitude=0.3:duration=420"), QStringLiteral("-ac"),
             QStringLiteral("2"), QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-b:a"),
             QStringLiteral("1000k"), part},
            {}, 600000);
        if (r.exitCode != 0)
            return QString();
        QFile::rename(part, file); // fails only when another process was first: the same file
        QFile::remove(part);
        return QFile::exists(file) ? file : QString();
    }();
    return path;
}

// The stored bytes of a file, as a range of it: the test holds none of it in memory.
SharedBytes fileBytes(const QString& path)
{
    const std::shared_ptr<const ReadOnlyFile> file = ReadOnlyFile::open(path);
    return file ? SharedBytes(file, 0, file->size()) : SharedBytes();
}

qint64 residentBytes()
{
    const QList<QByteArray> lines = test::readFile(QStringLiteral("/proc/self/status")).split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

// Two interviews: Anne's plays (tile 0), Entretien 3's is the one under test (tiles 1 and 2, at
// 2 s and 4 s).
Project twoInterviews(SharedBytes damaged)
{
    Project p;
    Interview anne = test::interview(1, QStringLiteral("Anne"));
    anne.audioData = SharedBytes(shortRecording());
    Interview third = test::interview(3, damagedName);
    third.audioData = std::move(damaged);
    p.interviews = {anne, third};
    p.tiles = {test::tile(1, 150, 250, QStringLiteral("a")), test::tile(3, 200, 300, QStringLiteral("b")),
               test::tile(3, 400, 500, QStringLiteral("c"))};
    p.lastID = 3;
    return p;
}

class DamagedRecordingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(shortRecording().isEmpty()) << "ffmpeg could not make the test audio";
        ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
        SharedPlayer::instance().reset();
        SharedPlayer::instance().setBackend(std::make_shared<GstAudioBackend>());
    }
    void TearDown() override
    {
        window.reset();
        content.reset();
        SharedPlayer::instance().reset();
    }

    // Saves the project and opens it again from its file, as the application opens a project.
    void open(const Project& project)
    {
        path = test::freshDir(QStringLiteral("project")) + QStringLiteral("/p.quorvel");
        QString error;
        ASSERT_TRUE(writeProjectFile(project, path, &error)) << error.toStdString();
        ProjectReadResult read = readProjectFile(path);
        ASSERT_TRUE(read) << read.error.toStdString();
        ASSERT_FALSE(read.project->interviews.at(1).audioData->isInMemory());
        content = std::make_shared<Content>(std::move(read.project));
        window = std::make_unique<WorkspaceWindow>();
        window->attachToDocument(&undo);
        window->setRepresentedObject(content);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // Cuts the project file `intoAudio` bytes into Entretien 3's recording, as another program
    // that rewrites the file in place would.
    void cutFile(qint64 intoAudio)
    {
        const SharedBytes& audio = *content->project()->interviews.at(1).audioData;
        ASSERT_TRUE(QFile::resize(path, audio.fileOffset() + intoAudio));
    }

    void clickTile(int row)
    {
        const QModelIndex index = window->proxy()->mapFromSource(window->tileModel()->index(row, 0));
        window->table()->scrollTo(index);
        QTest::mouseClick(window->table()->viewport(), Qt::LeftButton, {}, window->table()->visualRect(index).center());
    }
    PlayerControls& controls() const { return *window->playerControls(); }
    GstAudioPlayer* player() const { return dynamic_cast<GstAudioPlayer*>(SharedPlayer::instance().player()); }
    bool errorShown() const { return controls().errorLabel()->isVisible() && controls().errorLabel()->text() == damagedLine; }
    // The position slider moved with its keys to a minute before the end, each key a seek.
    void seekNearTheEnd()
    {
        QSlider* slider = controls().positionSlider();
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_End);
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(slider, Qt::Key_PageDown);
    }

    SoundServer server;
    UndoManager undo;
    std::shared_ptr<Content> content;
    std::unique_ptr<WorkspaceWindow> window;
    QString path;
};

// Stored damaged: the probe refuses the bytes when the tile is selected. The line says which
// interview; what the controls held before (Anne's player, or no controls at all) stays.
TEST_F(DamagedRecordingTest, ARecordingStoredDamagedIsNamedAndThePreviousPlayerStays)
{
    const QByteArray good = shortRecording();
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"garbage", QByteArray(200000, '\xa7')},
        {"an m4a header over garbage", good.left(64) + QByteArray(200000, '\x3c')},
        {"cut in half", good.left(good.size() / 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(twoInterviews(SharedBytes(c.bytes)));
        EXPECT_TRUE(controls().isHidden());

        // First of all: only the line shows, no controls for a player that is not there.
        clickTile(1);
        EXPECT_EQ(SharedPlayer::instance().player(), nullptr);
        EXPECT_TRUE(errorShown());
        EXPECT_TRUE(controls().controlsArea()->isHidden());
        QTest::keyClick(window.get(), Qt::Key_F5);
        QTest::keyClick(window.get(), Qt::Key_F7);
        EXPECT_EQ(SharedPlayer::instance().player(), nullptr);

        // After Anne's recording: her player stays, paused, and the line names Entretien 3.
        clickTile(0);
        EXPECT_FALSE(controls().errorLabel()->isVisible()) << "a recording that plays takes the line away";
        GstAudioPlayer* anne = player();
        ASSERT_NE(anne, nullptr);
        ASSERT_TRUE(waitFor([&] { return anne->isPrepared(); }, 10000));
        clickTile(2);
        EXPECT_EQ(player(), anne);
        EXPECT_TRUE(errorShown());
        EXPECT_TRUE(controls().controlsArea()->isVisible());
        EXPECT_FALSE(anne->isPlaying());
        seekNearTheEnd();
        EXPECT_TRUE(errorShown());

        window.reset();
        SharedPlayer::instance().reset();
        SharedPlayer::instance().setBackend(std::make_shared<GstAudioBackend>());
    }
}

// The project file is cut short by another program while the project is open, before the tile is
// selected: the bytes cannot be read, and that reads as a damaged recording.
TEST_F(DamagedRecordingTest, ARecordingCutShortBeforeItsTileIsSelectedIsNamed)
{
    open(twoInterviews(SharedBytes(shortRecording())));
    cutFile(shortRecording().size() / 3);
    clickTile(1);
    EXPECT_EQ(SharedPlayer::instance().player(), nullptr);
    EXPECT_TRUE(errorShown());
    clickTile(2);
    EXPECT_TRUE(errorShown());
}

// Cut short while its player is prepared: the player reads the file as it plays, meets the end
// of what is left, and stops with the line; the slider stays where it was. Playing and seeking
// afterwards do nothing but say it again.
TEST_F(DamagedRecordingTest, ARecordingCutShortUnderItsPreparedPlayerStopsWithTheLineAndNothingCrashes)
{
    const QString recording = longRecordingPath();
    ASSERT_FALSE(recording.isEmpty()) << "ffmpeg could not make the long recording";
    open(twoInterviews(fileBytes(recording)));
    clickTile(1);
    GstAudioPlayer* third = player();
    ASSERT_NE(third, nullptr);
    ASSERT_TRUE(waitFor([&] { return third->isPrepared(); }, 10000));
    EXPECT_FALSE(controls().errorLabel()->isVisible());

    cutFile(2 * 1024 * 1024); // the first half minute or so is left
    seekNearTheEnd();            // to well past what is left
    const double at = controls().positionSlider()->value() / 1000.0;
    EXPECT_GT(at, 60);
    controls().playButton()->click();
    ASSERT_TRUE(waitFor([&] { return third->hasFailed(); }, 15000)) << "the player did not notice";
    EXPECT_TRUE(errorShown());
    EXPECT_EQ(controls().playSymbol(), QStringLiteral("play.fill"));
    EXPECT_FALSE(third->isPlaying());
    EXPECT_FALSE(SharedPlayer::instance().isTimerRunning());
    EXPECT_NEAR(controls().positionSlider()->value() / 1000.0, at, 1.0);

    controls().playButton()->click();
    QTest::keyClick(window.get(), Qt::Key_F6);
    seekNearTheEnd();
    QTest::qWait(300);
    EXPECT_FALSE(third->isPlaying());
    EXPECT_EQ(controls().playSymbol(), QStringLiteral("play.fill"));
    EXPECT_TRUE(errorShown());

    // The file was written over in place: Anne's bytes before the cut are no longer known to be
    // hers either, so her recording is refused in the same words rather than played.
    clickTile(0);
    const QString anneLine = QStringLiteral("Cannot play \u201CAnne\u201D: the recording is damaged");
    EXPECT_TRUE(waitFor([&] { return controls().errorLabel()->isVisible() && controls().errorLabel()->text() == anneLine; }, 10000));
    EXPECT_FALSE(player() && player()->isPlaying());
    clickTile(2);
    EXPECT_TRUE(errorShown());
}

// The recording is read in ranges as it plays: selecting, playing and seeking through some 30 MB
// leave the process's memory well short of growing by the recording's size.
TEST_F(DamagedRecordingTest, PlayingALongRecordingFromTheProjectFileDoesNotLoadItWhole)
{
    const QString recording = longRecordingPath();
    ASSERT_FALSE(recording.isEmpty()) << "ffmpeg could not make the long recording";
    const qint64 size = QFileInfo(recording).size();
    ASSERT_GT(size, 20 * 1024 * 1024);
    open(twoInterviews(fileBytes(recording)));

    // Anne's short recording first: GStreamer's plugins and the sound server's stream are
    // loaded before the measure.
    clickTile(0);
    ASSERT_NE(player(), nullptr);
    ASSERT_TRUE(waitFor([&] { return player()->isPrepared(); }, 10000));
    controls().playButton()->click();
    QTest::qWait(500);
    controls().playButton()->click();
    const qint64 before = residentBytes();

    clickTile(1);
    GstAudioPlayer* third = player();
    ASSERT_TRUE(waitFor([&] { return third->isPrepared(); }, 10000));
    controls().playButton()->click();
    QTest::qWait(700);
    seekNearTheEnd();
    QTest::qWait(700);
    QTest::keyClick(window.get(), Qt::Key_F6);
    QTest::qWait(700);
    controls().playButton()->click();
    EXPECT_GT(third->currentTime(), 60) << "the seek was heard";
    EXPECT_FALSE(controls().errorLabel()->isVisible());
    const qint64 after = residentBytes();
    std::cout << "[ memory   ] resident growth while playing " << size / 1024 / 1024
              << " MB of recording: " << (after - before) / 1024 << " kB" << std::endl;
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps freed blocks, every range already played among them, resident in
    // its quarantine to catch late uses: the growth says nothing there. The normal build holds it.
    std::cout << "[ memory   ] not held under AddressSanitizer" << std::endl;
#else
    EXPECT_LT(after - before, size * 2 / 3);
#endif
}

} // namespace
} // namespace quorvel
