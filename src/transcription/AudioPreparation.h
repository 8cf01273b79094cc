#pragma once

#include "document/SharedBytes.h"
#include "transcription/FFmpegRunner.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QObject;

namespace quorvel {

// Longest audio an interview may have: 119 minutes, so that the "120 min" the user is told
// leaves a margin.
inline constexpr double maximumAudioSeconds = 7140;

// Runs FFmpeg and waits; true only when it ended with success and wrote its output whole.
// Otherwise error, when given, says why: the system's reason ("No space left on device") when
// FFmpeg gave one.
bool runFFmpeg(const QStringList& arguments, std::shared_ptr<FFmpegCancelToken> cancel = {}, QString* error = nullptr);
// Returns at once; completion(success) runs on a thread of the runner.
void runFFmpegAsync(const QStringList& arguments, std::function<void(bool)> completion,
                    FFmpegRunner::StatisticsHandler statistics = {}, std::shared_ptr<FFmpegCancelToken> cancel = {});
// The same, with the reason of a failure.
void runFFmpegAsync(const QStringList& arguments, std::function<void(bool, const QString& error)> completion,
                    FFmpegRunner::StatisticsHandler statistics = {}, std::shared_ptr<FFmpegCancelToken> cancel = {});

// X.mp4 -> X.audio.mp4 (audio stream copied, video dropped). The input is deleted either way.
// An output FFmpeg left empty is a failure; error says why. A cancelled token stops FFmpeg.
std::pair<bool, QString> extractAudio(const QString& moviePath, QString* error = nullptr,
                                      std::shared_ptr<FFmpegCancelToken> cancel = {});

// A follow-up file: path's last extension replaced by the given ones, in the same folder.
QString derivedPath(const QString& path, const QStringList& extensions);

// What the new-interview dialog lends to the normalisation.
class NormalisationHost {
public:
    virtual ~NormalisationHost() = default;
    virtual std::optional<qint32> totalTime() const = 0; // seconds
    virtual void setTotalTime(std::optional<qint32> seconds) = 0;
    // Called on the main thread. The percentage is also in the label, in the interface's
    // language; a host that shows its own text (the command-line tool) takes the number.
    virtual void showNormalisationProgress(qint32 percent, const QString& label) = 0;
    virtual void closeDialog() = 0;
};

// Refuses audio over the limit (alert, dialog closed, input left in place), else normalises the
// input into a mono m4a beside it. completion(success, normalised path) runs on the runner's
// thread; progress reaches host.setActionLabel through `context`'s thread, and stops when
// `context` is destroyed. A cancelled token stops FFmpeg: the completion then reports a failure.
// The normalised file is checked: FFmpeg's own complaints about writing it, and its length
// against the input's, so that a file cut short by a full disk never counts as done.
void checkDurationAndNormalise(const QString& input, NormalisationHost& host, QObject* context,
                               std::function<void(bool, const QString&)> completion,
                               std::shared_ptr<FFmpegCancelToken> cancel = {});
// The same, with the reason of a failure: completion(success, normalised path, error).
void checkDurationAndNormalise(const QString& input, NormalisationHost& host, QObject* context,
                               std::function<void(bool, const QString&, const QString&)> completion,
                               std::shared_ptr<FFmpegCancelToken> cancel = {});
// The same again; cancelling `cancel` stops FFmpeg at once, and the run then ends as a failure
// with its files removed.
void checkDurationAndNormalise(const QString& input, NormalisationHost& host, QObject* context,
                               std::shared_ptr<FFmpegCancelToken> cancel,
                               std::function<void(bool, const QString&, const QString&)> completion);

// What the normalisation gave: the mono audio, and, when asked for and the input has two
// channels, how loud each channel was before the down-mix (ChannelLevels.h).
struct NormalisationResult {
    bool success = false;
    QString path;  // the normalised audio, the caller's to remove
    QString error; // why it failed
    std::optional<SharedBytes> channelLevels;
};
// The same again; with measureChannels, the same FFmpeg run that mixes the audio down also
// measures each channel of a two-channel input. A failed measurement fails the whole: the user
// asked for speakers from the channels.
void checkDurationAndNormalise(const QString& input, NormalisationHost& host, QObject* context,
                               std::shared_ptr<FFmpegCancelToken> cancel, bool measureChannels,
                               std::function<void(NormalisationResult)> completion);

// The channel levels FFmpeg wrote (32-bit float mean power, left and right, 100 frames a
// second), encoded; none when the file cannot be read.
std::optional<SharedBytes> readChannelLevels(const QString& path, QString* error = nullptr);

bool exceedsDurationLimit(double seconds);
QString durationAlertTitle();
QString durationAlertMessage(double seconds);
// The action label for `timeMs` of media processed out of `totalTime` seconds. Without a
// duration, or with one under a second (recorded as 0), the time is read against one second.
QString normalisationLabel(qint32 timeMs, std::optional<qint32> totalTime);
qint32 normalisationPercent(qint32 timeMs, std::optional<qint32> totalTime);

struct SamplesResult {
    std::vector<float> samples;
    std::optional<QString> error; // set when the audio could not be decoded, or on a cancel
};

// The stored audio as 16 kHz mono float samples in [-1, 1], decoded in this process straight from
// memory: the same samples as FFmpeg's conversion to a 16-bit PCM WAV, without the temporary
// files and without a second copy of the recording. A cancelled token stops the decoding.
// Read piece by piece where the bytes lie: a recording in the project file is not brought into
// memory whole beside its samples.
SamplesResult convertToSamples(const SharedBytes& audio, std::shared_ptr<FFmpegCancelToken> cancel = {});
// The samples of a 16-bit PCM WAV file: the data chunk is found by walking the RIFF chunks,
// since FFmpeg puts a LIST chunk before it.
std::vector<float> decodeWavSamples(QByteArrayView wav);

} // namespace quorvel
