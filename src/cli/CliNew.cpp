#include "cli/CliCommands.h"
#include "cli/CommandLine.h"

#include "document/Project.h"
#include "document/ProjectFile.h"

#include <QFileInfo>

#include <QLoggingCategory>

#include <cstdio>

namespace quorvel::cli {

namespace {

const char* const newUsage =
    "usage: quorvel-cli new FILE\n\n"
    "Writes FILE as a new, empty project (the file a never-edited document saves).\n"
    "An existing FILE is left alone: the command fails instead of overwriting it.\n";

} // namespace

int runNew(const QStringList& args)
{
    // The command reports a failure itself, on one line; the document layer's own diagnostic
    // would make it two. QT_LOGGING_RULES still turns it back on.
    QLoggingCategory::setFilterRules(QStringLiteral("quorvel.document=false"));
    CommandLine line("new", newUsage);
    if (const auto stop = line.parse(args, 1, 1))
        return *stop;
    const QString file = line.positional().constFirst();
    // A project holds hours of recorded audio; replacing one by an empty project is never what
    // a typo deserves.
    if (QFileInfo::exists(file)) {
        std::fprintf(stderr, "quorvel-cli new: %s: the file already exists\n", qPrintable(file));
        return exitFailure;
    }
    QString error;
    if (!writeProjectFile(Project{}, file, &error)) {
        std::fprintf(stderr, "quorvel-cli new: %s: %s\n", qPrintable(file), qPrintable(error.simplified()));
        return exitFailure;
    }
    return exitOk;
}

} // namespace quorvel::cli
