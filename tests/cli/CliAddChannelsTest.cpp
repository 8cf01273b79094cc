#include "cli/CliAddFixture.h"

#include "document/ChannelLevels.h"

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// A 3.5 s recording with a tone on each channel, each loud or quiet (30 dB down) before and after
// 1.5 s: the fixture model's two tiles are 0 to 1.5 s and 1.5 to 3.24 s.
QString stereo(const QString& dir, const QString& name, double leftBefore, double leftAfter, double rightBefore,
               double rightAfter)
{
    const QString out = QDir(dir).filePath(name + QStringLiteral(".wav"));
    const auto volume = [](double before, double after) {
        return QStringLiteral("volume='if(lt(t,1.5),%1,%2)':eval=frame").arg(before).arg(after);
    };
    ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=f=440:d=3.5:r=16000"),
            QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=f=660:d=3.5:r=16000"),
            QStringLiteral("-filter_complex"),
            QStringLiteral("[0:a]%1[l];[1:a]%2[r];[l][r]join=inputs=2:channel_layout=stereo[a]")
                .arg(volume(leftBefore, leftAfter), volume(rightBefore, rightAfter)),
            QStringLiteral("-map"), QStringLiteral("[a]"), out});
    return out;
}

} // namespace

// Two lavalier microphones, one per channel: each tile gets the speaker of the channel that is
// clearly louder over it, measured on the recording before it is mixed down.
TEST_F(CliAdd, EachTileGetsTheSpeakerOfItsLouderChannel)
{
    const double loud = 1.0;
    const double quiet = 0.0316; // −30 dB
    const double close = 0.85;   // −1.4 dB: within the margin
    struct Case {
        const char* name;
        double lb, la, rb, ra;
        QStringList extra;
        std::optional<qint64> first, second;
        bool measured;
    };
    const Case cases[] = {
        {"left then right", loud, quiet, quiet, loud, {}, 1, 2, true},
        {"right then left", quiet, loud, loud, quiet, {}, 2, 1, true},
        {"both alike", loud, loud, loud, loud, {}, std::nullopt, std::nullopt, true},
        {"within the margin", loud, close, close, loud, {}, std::nullopt, std::nullopt, true},
        {"left silent then right", 0, quiet, quiet, 0, {}, 2, 1, true},
        {"turned off", loud, quiet, quiet, loud, {QStringLiteral("--no-channel-speakers")}, std::nullopt, std::nullopt,
         false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::writeFile(m_project, m_before); // each case adds to the same one-interview project
        const QString media = stereo(m_dir, QStringLiteral("stereo%1").arg(n++), c.lb, c.la, c.rb, c.ra);
        const auto r = add(QStringList{media, QStringLiteral("--model"), QStringLiteral("speaking.bin")} + c.extra);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        const Project p = saved();
        ASSERT_EQ(p.tiles.size(), 3);
        EXPECT_EQ(p.tiles[1].start, 0);
        EXPECT_EQ(p.tiles[1].end, 150);
        EXPECT_EQ(p.tiles[1].speaker, c.first);
        EXPECT_EQ(p.tiles[2].speaker, c.second);
        EXPECT_EQ(p.tiles[0].speaker, std::nullopt) << "an older interview's tile is left alone";
        ASSERT_EQ(p.interviews.size(), 2);
        const Interview& added = p.interviews[1];
        EXPECT_EQ(added.channelLevels.has_value(), c.measured);
        if (added.channelLevels) { // 10 ms each for 3.5 s
            EXPECT_NEAR(channel_levels::frameCount(added.channelLevels->toByteArray()), 350, 2);
        }
    }
}

TEST_F(CliAdd, AMonoRecordingIsNotMeasured)
{
    const QString media = QDir(m_dir).filePath(QStringLiteral("mono.wav"));
    ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=f=440:d=3.5"), media});
    const auto r = add({media, QStringLiteral("--model"), QStringLiteral("speaking.bin")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const Project p = saved();
    ASSERT_EQ(p.interviews.size(), 2);
    EXPECT_FALSE(p.interviews[1].channelLevels);
    ASSERT_EQ(p.tiles.size(), 3);
    EXPECT_EQ(p.tiles[1].speaker, std::nullopt);
    EXPECT_EQ(p.tiles[2].speaker, std::nullopt);
}
