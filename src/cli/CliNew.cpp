#include "cli/CliCommands.h"
#include "cli/CommandLine.h"

#include "document/Project.h"
#include "document/ProjectFile.h"

#include <QFileInfo>

#include <QLoggingCategory>

#include <cstdio>

namespace quorvel::cli {

namespace {

QString newUsage()
{
    return QCoreApplication::translate(
        "CliNew",
        "usage: quorvel-cli new FILE\n\n"
        "Writes FILE as a new, empty project (the file a never-edited document saves).\n"
        "An existing FILE is left alone: the command fails instead of overwriting it.\n");
}

} // namespace

int runNew(const QStringList& args)
{
    // The command reports a failure itself, on one line; the document layer's own diagnostic
    // would make it two. QT_LOGGING_RULES still turns it back on.
    QLoggingCategory::setFilterRules(QStringLiteral("quorvel.document=false"));
    CommandLine line("new", newUsage());
    if (const auto stop = line.parse(args, 1, 1))
        return *stop;
    const QString file = line.positional().constFirst();
    // A project holds hours of recorded audio; replacing one by an empty project is never what
    // a typo deserves.
    if (QFileInfo::exists(file)) {
        printError(QStringLiteral("new"), QCoreApplication::translate("CliNew", "%1: the file already exists").arg(file));
        return exitFailure;
    }
    QString error;
    if (!writeProjectFile(Project{}, file, &error)) {
        printError(QStringLiteral("new"), file + QStringLiteral(": ") + error.simplified());
        return exitFailure;
    }
    return exitOk;
}

} // namespace quorvel::cli
