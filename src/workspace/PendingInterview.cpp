/*
 * Decides when a project's newest interview is still waiting for a transcript, whether it can be
 * transcribed, and which available model to use for it.
 */
#include "workspace/PendingInterview.h"

#include "platform/PreferenceKeys.h"
#include "platform/Preferences.h"
#include "speechmodels/ModelsFolder.h"
#include "transcription/CloudTranscriber.h"
#include "transcription/TranscribeController.h"

#include <QDir>
#include <QFileInfo>

namespace quorvel {

namespace {

// The cloud model name depends on the cloud transcriber being installed; any other name needs a
// file of that name in the models folder, and an empty name never qualifies.
bool canRunHere(const QString& model)
{
    if (model == QStringView(cloudModelName))
        return CloudTranscriber::installed() != nullptr;
    return !model.isEmpty() && QFileInfo(QDir(modelsFolderPath()).filePath(model)).isFile();
}

} // namespace

std::optional<qsizetype> PendingInterview::position(const Project& project)
{
    // The same rule as the new-interview dialog's refusal, which this resolves.
    if (project.interviews.isEmpty() || !TranscribeController::isLastInterviewPending(project))
        return std::nullopt;
    return project.interviews.size() - 1;
}

QString PendingInterview::barText(const QString& interviewName)
{
    return tr("%1 has no transcript yet").arg(interviewName);
}

bool PendingInterview::canTranscribe(const Project& project, qsizetype position)
{
    // Out-of-range positions, including negative ones, give false.
    if (position < 0 || position >= project.interviews.size())
        return false;
    const Interview& interview = project.interviews.at(position);
    return (interview.audioData || interview.textData) && project.lastID == interview.id;
}

std::optional<QString> PendingInterview::modelFor(const Interview& interview, const Preferences& preferences)
{
    // The interview's own model wins over the preference whenever it can run.
    if (interview.model && canRunHere(*interview.model))
        return interview.model;
    if (const std::optional<QString> preferred = prefs::modelName(preferences); preferred && canRunHere(*preferred))
        return preferred;
    return std::nullopt;
}

} // namespace quorvel
