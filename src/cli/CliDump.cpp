#include "cli/CliCommands.h"

// Filled in with the project file work.
namespace quorvel::cli {
int runDump(const QStringList&) { return exitFailure; }
} // namespace quorvel::cli
