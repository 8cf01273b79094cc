#pragma once

#include <QCoreApplication>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace quorvel {

// How long a transcription still needs, from the pace of the segments so far. The pace is taken
// from the first segment on, so that the audio conversion before it (a fixed cost, not a rate)
// does not stretch the estimate; until a few segments have come there is no estimate at all.
class ProgressEstimate {
    Q_DECLARE_TR_FUNCTIONS(ProgressEstimate)

public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    explicit ProgressEstimate(Clock clock = {});

    // A new run: forgets the previous one.
    void start();
    // A segment has come; fraction is the share of the audio done, 0 to 1.
    void update(double fraction);
    double fraction() const { return m_fraction; }
    // Seconds left; none before enough segments or without progress since the first one.
    std::optional<double> secondsLeft() const;
    // "42%", then "42% · about 6 min left" once there is an estimate, in the interface's
    // language ("42 %" in French).
    QString text() const;
    static QString text(double fraction, std::optional<double> secondsLeft);
    // The second part alone: "about 6 min left".
    static QString remainingText(double secondsLeft);
    // A whole percentage as the interface's language writes it.
    static QString percentText(int percent);

    // Segments needed before an estimate is shown.
    static constexpr int segmentsBeforeEstimate = 3;

private:
    Clock m_clock;
    int m_segments = 0;
    double m_fraction = 0;
    double m_firstFraction = 0;
    std::chrono::steady_clock::time_point m_first;
    std::chrono::steady_clock::time_point m_last;
};

} // namespace quorvel
