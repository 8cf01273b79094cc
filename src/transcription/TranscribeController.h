#pragma once

#include "document/Interview.h"
#include "transcription/AudioPreparation.h"
#include "transcription/TranscribeView.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QObject;

namespace quorvel {

class Content;
class Preferences;
struct Project;

// The new-interview dialog: the user picks an audio file, an MPEG-4 movie or a Word document;
// the interview is created, its audio prepared and the interview appended to the project; the
// user then sets name, comment, category, date, model and language, and the transcribe action
// hands the Content to the opener, which starts the transcription.
//
// Main thread only. The normalisation finishes on a thread of the FFmpeg runner; its result is
// brought back to the main thread before anything touches the project, and is dropped (its
// files deleted) when the dialog has been closed or destroyed in the meantime.
class TranscribeController final : public NormalisationHost {
    Q_DECLARE_TR_FUNCTIONS(TranscribeController)

public:
    enum class State { Blocked, Choosing, Preparing, Ready, Closed };

    TranscribeController(TranscribeView& view, Content* content, Preferences& defaults);
    ~TranscribeController() override;
    TranscribeController(const TranscribeController&) = delete;
    TranscribeController& operator=(const TranscribeController&) = delete;

    // Called once, by the transcribe action, with the Content.
    void setCallback(std::function<void(Content*)> callback) { m_callback = std::move(callback); }
    // A file chosen before the dialog opens (a drop on the window): used instead of the panel.
    void setPresetFile(const QString& path) { m_presetFile = path; }

    // The newest interview has no tile yet: a transcription has not delivered its first tile,
    // or the interview was appended by a dialog that was never confirmed.
    static bool isLastInterviewPending(const Project& project);
    // What the open panel offers: audio, MPEG-4 movies and Word documents.
    static QStringList openPanelFilters();

    // Actions.
    void viewDidLoad(); // the rest runs as one block posted to the main thread
    void modelChoice(const QString& selectedTitle);
    void transcribeAction();
    // While the audio is being prepared, asks first; the dialog stays open when the user keeps
    // preparing (state() is not Closed then).
    void closeTranscribeWindow();
    // The choose button: another file, after one that could not be used or a cancelled panel.
    void chooseAnotherFile();

    State state() const { return m_state; }

    // NormalisationHost
    std::optional<qint32> totalTime() const override { return m_totalTime; }
    void setTotalTime(std::optional<qint32> seconds) override { m_totalTime = seconds; }
    void showNormalisationProgress(qint32 percent, const QString& label) override;
    void closeDialog() override;

private:
    void load();
    void fillPopups();
    void setControlsEnabled(bool enabled);
    void chooseFile();
    void prepareAudio(const QString& chosen);
    void normalisationFinished(const NormalisationResult& result);
    // The chosen file gave no audio: say which and why, and let the user choose another one.
    // detail is what FFmpeg or the system said, used where the file itself tells nothing.
    void refuseFile(const QString& chosen, const QString& detail = {});
    void appendInterview(Interview interview);
    void finishPreparation(bool success);
    void fillFormFromLastInterview();
    bool lastInterviewPending() const;

    TranscribeView& m_view;
    Content* m_content;
    Preferences& m_defaults;
    std::function<void(Content*)> m_callback;
    std::optional<QString> m_presetFile;
    std::optional<qint32> m_totalTime;
    State m_state = State::Blocked;
    // The interview being prepared; it joins the project once its audio is ready.
    std::optional<Interview> m_interview;
    // This dialog appended the newest interview: closing before the transcribe action drops it.
    bool m_appended = false;
    // The file being prepared, as the user chose it.
    QString m_chosen;
    // Stops the running FFmpeg when the dialog closes; it would otherwise run on for minutes.
    std::shared_ptr<FFmpegCancelToken> m_cancel;
    // Target of the blocks posted to the main thread: they die with the controller.
    std::unique_ptr<QObject> m_context;
    // Work coming back from the FFmpeg runner's thread checks this on the main thread.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace quorvel
