#include "document/ChannelLevels.h"
#include "document/Content.h"
#include "document/Project.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace quorvel;

namespace {

float powerAt(double db)
{
    return float(std::pow(10.0, db / 10.0));
}

// Levels of `frames` frames with the same power on each side throughout.
QByteArray constant(int frames, double leftDb, double rightDb)
{
    std::vector<float> power;
    for (int i = 0; i < frames; ++i) {
        power.push_back(std::isinf(leftDb) ? 0.0f : powerAt(leftDb));
        power.push_back(std::isinf(rightDb) ? 0.0f : powerAt(rightDb));
    }
    return channel_levels::encode(power);
}

} // namespace

TEST(ChannelLevels, TheClearlyLouderSideWinsOverTheSpan)
{
    const double silent = -INFINITY;
    struct Case {
        const char* name;
        double left, right;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {"left louder by 10 dB", -20, -30, 0},
        {"right louder by 10 dB", -30, -20, 1},
        {"3.5 dB is past the margin", -20, -23.5, 0},
        {"2 dB is within it", -20, -22, std::nullopt},
        {"the same on both", -20, -20, std::nullopt},
        {"a silent side loses", silent, -60, 1},
        {"silence on both is nobody", silent, silent, std::nullopt},
        {"below the scale counts as silence", -150, -20, 1},
        {"louder than full scale is kept", 6, -3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(channel_levels::louderChannel(constant(100, c.left, c.right), 0, 100), c.expected);
    }
}

TEST(ChannelLevels, OnlyTheFramesOfTheSpanCountAndOutsideIsNobody)
{
    // Left speaks for the first second, right for the second.
    QByteArray levels = constant(100, -20, -50) + constant(100, -50, -20);
    EXPECT_EQ(channel_levels::frameCount(levels), 200);
    EXPECT_EQ(channel_levels::louderChannel(levels, 0, 100), 0);
    EXPECT_EQ(channel_levels::louderChannel(levels, 100, 200), 1);
    EXPECT_EQ(channel_levels::louderChannel(levels, 60, 180), 1) << "most of the span is the right's";
    EXPECT_EQ(channel_levels::louderChannel(levels, 50, 150), std::nullopt) << "half each";
    EXPECT_EQ(channel_levels::louderChannel(levels, -10, 50), 0) << "clipped to the levels";
    EXPECT_EQ(channel_levels::louderChannel(levels, 150, 900), 1);
    EXPECT_EQ(channel_levels::louderChannel(levels, 200, 300), std::nullopt) << "after the recording";
    EXPECT_EQ(channel_levels::louderChannel(levels, 80, 80), std::nullopt) << "an empty span";
    EXPECT_EQ(channel_levels::louderChannel(QByteArray(), 0, 100), std::nullopt);
    levels.append('\x10'); // a torn last frame is left out
    EXPECT_EQ(channel_levels::frameCount(levels), 200);
}

// A transcription's tile takes its speaker from its interview's levels, by the speakers' order.
TEST(ChannelLevels, AnArrivingTileTakesTheSpeakerOfItsLouderChannel)
{
    Project project;
    Interview interview;
    interview.id = 3;
    interview.speakers = QList<Speaker>{{7, QStringLiteral("Ana")}, {4, QStringLiteral("Ben")}};
    interview.channelLevels = SharedBytes(constant(100, -20, -50) + constant(100, -50, -20));
    project.interviews << interview;
    project.lastID = 3;
    Content content(project);

    const auto arrive = [&](qint64 start, qint64 end, std::optional<qint64> speaker = std::nullopt) {
        Tile tile;
        tile.start = start;
        tile.end = end;
        tile.speaker = speaker;
        content.appendTile(tile);
        return content.project()->tiles.constLast().speaker;
    };
    EXPECT_EQ(arrive(0, 100), 7) << "left: the first speaker, whatever its id";
    EXPECT_EQ(arrive(100, 200), 4);
    EXPECT_EQ(arrive(50, 150), std::nullopt);
    EXPECT_EQ(arrive(0, 100, 4), 4) << "a speaker the transcription named is kept";

    // One speaker left: the right channel has nobody to give.
    Project one = *content.project();
    one.interviews[0].speakers = QList<Speaker>{{7, QStringLiteral("Ana")}};
    content.setProject(one);
    EXPECT_EQ(arrive(100, 200), std::nullopt);
    EXPECT_EQ(arrive(0, 100), 7);

    // Without levels nothing is guessed.
    Project none = *content.project();
    none.interviews[0].channelLevels.reset();
    content.setProject(none);
    EXPECT_EQ(arrive(0, 100), std::nullopt);
}
