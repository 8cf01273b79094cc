#include "cli/CliCommands.h"

#include "document/Project.h"
#include "document/ProjectFile.h"

#include <QFileInfo>

#include <QLoggingCategory>

#include <cstdio>

namespace quorvel::cli {

namespace {

void printNewUsage(FILE* to)
{
    std::fprintf(to,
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
    QStringList files;
    bool optionsDone = false;
    for (const QString& a : args) {
        if (!optionsDone && (a == QLatin1String("--help") || a == QLatin1String("-h"))) {
            printNewUsage(stdout);
            return exitOk;
        }
        if (!optionsDone && a == QLatin1String("--")) {
            optionsDone = true;
            continue;
        }
        if (!optionsDone && a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            std::fprintf(stderr, "quorvel-cli new: unknown option '%s'\n", qPrintable(a));
            printNewUsage(stderr);
            return exitUsage;
        }
        files.append(a);
    }
    if (files.size() != 1) {
        printNewUsage(stderr);
        return exitUsage;
    }
    const QString& file = files.constFirst();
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
