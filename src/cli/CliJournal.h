#pragma once

#include "document/EditJournal.h"
#include "document/ProjectFile.h"

#include <QCoreApplication>

namespace quorvel::cli {

// The unsaved changes the application kept beside a project (its edit journal), as the commands
// see them. Reading commands (dump, export) show the project as the application would open it:
// with those changes, which they leave where they are. A command that saves the project (add)
// takes them into what it saves and removes the journal once the save has succeeded; one that
// belongs to another version of the file is set aside under a dated name, never dropped. Each
// case is said in one line on stderr.
class CliJournal {
    Q_DECLARE_TR_FUNCTIONS(CliJournal)

public:
    CliJournal(const char* command, EditJournal::Mode mode) : m_command(command), m_mode(mode) {}
    // Applies the journal of the project just read into `read`.
    void apply(const QString& projectPath, ProjectReadResult& read);
    // After the command saved the project: its changes are in the file now.
    void saved(const QString& projectPath);

private:
    const char* m_command;
    EditJournal::Mode m_mode;
    EditJournal::Recovery m_recovery;
};

} // namespace quorvel::cli
