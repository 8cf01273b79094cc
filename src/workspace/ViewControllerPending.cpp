// The document window's side of an interview left without a transcript: the bar that says so,
// and its two ways out, transcribing it now or removing it.

#include "workspace/ViewController.h"

#include "platform/Alerts.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "transcription/Transcript.h"
#include "workspace/PendingInterview.h"

namespace quorvel {

void ViewController::refreshPendingInterview()
{
    QString text;
    bool canTranscribe = false;
    if (!m_transcribing && m_content && m_content->project()) {
        const Project& project = *m_content->project();
        if (const std::optional<qsizetype> at = PendingInterview::position(project)) {
            text = PendingInterview::barText(project.interviews.at(*at).name);
            canTranscribe = PendingInterview::canTranscribe(project, *at);
        }
    }
    m_view.setPendingInterviewBar(text, canTranscribe);
}

void ViewController::transcribePendingInterview()
{
    if (m_transcribing || !m_transcript || !m_content || !m_content->project())
        return;
    const std::optional<qsizetype> at = PendingInterview::position(*m_content->project());
    if (!at || !PendingInterview::canTranscribe(*m_content->project(), *at))
        return;
    Interview interview = m_content->project()->interviews.at(*at);
    if (interview.audioData) {
        const Preferences& preferences = m_preferences ? *m_preferences : Preferences::standard();
        const std::optional<QString> model = PendingInterview::modelFor(interview, preferences);
        if (!model) {
            Alerts::current().showAlert(tr("No speech model can transcribe “%1”.").arg(interview.name),
                                        tr("Download a model in the settings, then choose Transcribe now again."),
                                        tr("OK"));
            return;
        }
        if (interview.model != model) {
            // Its own model is gone: the interview says which one its tiles come from.
            interview.model = model;
            Project project = *m_content->project();
            project.interviews[*at].model = model;
            m_content->setProject(std::move(project));
        }
    }
    qCInfo(lcWorkspace, "transcribe pending interview");
    m_keepInterviewOnCancel = true;
    startTranscription(interview);
}

void ViewController::removePendingInterview()
{
    if (m_transcribing || !m_content || !m_content->project())
        return;
    const std::optional<qsizetype> at = PendingInterview::position(*m_content->project());
    if (!at)
        return;
    std::weak_ptr<ViewController> weak = weak_from_this();
    const Content::RemovalUndo undo{this, tr("Delete Interview"), [weak] {
                                        if (auto self = weak.lock()) {
                                            self->showProjectAreas();
                                            self->projectReplaced();
                                        }
                                    }};
    // The same question and the same undo step as the project editor's removal.
    if (!m_content->deleteInterview(*at, undo))
        return;
    qCInfo(lcWorkspace, "remove pending interview");
    if (m_content->project()->interviews.isEmpty()) {
        // Back to the invitation to add a first interview.
        m_view.setFilterBarVisible(false);
        m_view.setNewFileAreaVisible(true);
    }
    projectReplaced();
}

} // namespace quorvel
