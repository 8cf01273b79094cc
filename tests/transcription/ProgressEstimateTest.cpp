#include "transcription/ProgressEstimate.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorvel {
namespace {

using namespace std::chrono_literals;

TEST(ProgressEstimate, TimeLeftFollowsThePaceSinceTheFirstSegment)
{
    auto now = std::chrono::steady_clock::time_point{};
    ProgressEstimate estimate([&] { return now; });
    estimate.start();

    // The first segment comes after a long conversion: that wait is no part of the pace.
    now += 300s;
    estimate.update(0.10);
    EXPECT_EQ(estimate.secondsLeft(), std::nullopt);
    EXPECT_EQ(estimate.text(), QStringLiteral("10%"));
    now += 60s;
    estimate.update(0.20);
    EXPECT_EQ(estimate.secondsLeft(), std::nullopt) << "two segments are not yet a pace";
    now += 60s;
    estimate.update(0.30);
    // 20% in 120 s: the 70% left need 420 s.
    ASSERT_TRUE(estimate.secondsLeft());
    EXPECT_DOUBLE_EQ(*estimate.secondsLeft(), 420.0);
    EXPECT_EQ(estimate.text(), QStringLiteral("30% · about 7 min left"));

    // A segment that ends before the last one does not move the progress back.
    now += 10s;
    estimate.update(0.25);
    EXPECT_DOUBLE_EQ(estimate.fraction(), 0.30);

    // A new run starts from nothing.
    estimate.start();
    now += 1s;
    estimate.update(0.5);
    EXPECT_EQ(estimate.secondsLeft(), std::nullopt);
}

TEST(ProgressEstimate, SegmentsWithoutProgressGiveNoEstimate)
{
    auto now = std::chrono::steady_clock::time_point{};
    ProgressEstimate estimate([&] { return now; });
    estimate.start();
    // An audio of unknown length reports no progress: there is nothing to divide by.
    for (int i = 0; i < 5; ++i) {
        now += 10s;
        estimate.update(0);
    }
    EXPECT_EQ(estimate.secondsLeft(), std::nullopt);
    EXPECT_EQ(estimate.text(), QStringLiteral("0%"));
}

TEST(ProgressEstimate, Text)
{
    struct Case {
        double fraction;
        std::optional<double> seconds;
        const char* text;
    };
    const std::vector<Case> cases{
        {0.42, std::nullopt, "42%"},
        {0.42, 6 * 60.0, "42% · about 6 min left"},
        {0.42, 6 * 60.0 + 29, "42% · about 6 min left"},
        {0.42, 6 * 60.0 + 31, "42% · about 7 min left"},
        {0.999, 59.0, "99% · less than a minute left"},
        {1.0, 0.0, "100% · less than a minute left"},
        {1.7, std::nullopt, "100%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ProgressEstimate::text(c.fraction, c.seconds), QString::fromUtf8(c.text));
    }
}

} // namespace
} // namespace quorvel
