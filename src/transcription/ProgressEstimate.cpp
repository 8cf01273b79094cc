/*
 * Estimates a transcription's remaining time from the pace between the first and the latest update
 * calls. start resets the run. Each update stamps the time from the injectable clock and keeps the
 * highest fraction so far. secondsLeft and text read that state, and the static helpers format a
 * percentage and the remaining minutes through tr and QLocale.
 */
#include "transcription/ProgressEstimate.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace quorvel {

// An empty clock falls back to steady_clock, so a test can pass a fake one.
ProgressEstimate::ProgressEstimate(Clock clock)
    : m_clock(clock ? std::move(clock) : Clock([] { return std::chrono::steady_clock::now(); }))
{
}

void ProgressEstimate::start()
{
    m_segments = 0;
    m_fraction = 0;
    m_firstFraction = 0;
}

void ProgressEstimate::update(double fraction)
{
    const auto now = m_clock();
    fraction = std::clamp(fraction, 0.0, 1.0);
    if (m_segments == 0) {
        m_first = now;
        m_firstFraction = fraction;
    }
    ++m_segments;
    m_last = now;
    // A segment that ends before an earlier one (the engine may go back a little) does not move
    // the progress back.
    m_fraction = std::max(m_fraction, fraction);
}

std::optional<double> ProgressEstimate::secondsLeft() const
{
    const double done = m_fraction - m_firstFraction;
    if (m_segments < segmentsBeforeEstimate || done <= 0)
        return std::nullopt;
    const double elapsed = std::chrono::duration<double>(m_last - m_first).count();
    // Suppose the first update is at 0.1 and the latest at 0.4, 60 s later: done is 0.3, and 60 ×
    // 0.6 / 0.3 gives 120 s.
    return elapsed * (1.0 - m_fraction) / done;
}

QString ProgressEstimate::text() const
{
    return text(m_fraction, secondsLeft());
}

QString ProgressEstimate::percentText(int percent)
{
    // French puts a narrow no-break space before the sign, English none.
    return tr("%1%").arg(QLocale().toString(percent));
}

QString ProgressEstimate::remainingText(double secondsLeft)
{
    const double seconds = std::max(0.0, secondsLeft);
    if (seconds < 60)
        return tr("less than a minute left");
    // Minutes are rounded, so 150 s gives 2.5, then 3: "about 3 min left".
    return tr("about %1 min left").arg(QLocale().toString(qint64(std::lround(seconds / 60))));
}

QString ProgressEstimate::text(double fraction, std::optional<double> secondsLeft)
{
    // The percentage is truncated, not rounded, so 0.429 shows as 42.
    const QString percent = percentText(int(std::clamp(fraction, 0.0, 1.0) * 100));
    if (!secondsLeft)
        return percent;
    return percent + QStringLiteral(" · ") + remainingText(*secondsLeft);
}

} // namespace quorvel
