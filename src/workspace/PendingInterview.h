#pragma once

#include "document/Project.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace quorvel {

class Preferences;

// The newest interview of a project while it is left without a transcript: the window was
// closed or the application stopped while it was transcribed, or the user stopped it before its
// first tile. The document window says so and offers to transcribe it or to remove it; until then
// the new-interview dialog refuses another interview.
class PendingInterview {
    Q_DECLARE_TR_FUNCTIONS(PendingInterview)

public:
    // Its position in the project's interviews; none when the newest interview has tiles.
    static std::optional<qsizetype> position(const Project& project);
    // "<name> has no transcript yet"
    static QString barText(const QString& interviewName);
    // It has audio or a Word text, and it is the interview a transcription fills (the project's
    // newest id), so its tiles would land in it.
    static bool canTranscribe(const Project& project, qsizetype position);
    // The model to transcribe its audio with: its own when that can run here (the cloud service
    // is installed, or the file is in the models folder), else the user's preferred model when
    // that can; none when neither can.
    static std::optional<QString> modelFor(const Interview& interview, const Preferences& preferences);
};

} // namespace quorvel
