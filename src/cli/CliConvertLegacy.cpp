#include "cli/CliCommands.h"

#include "document/LegacyConversion.h"

#include <QLoggingCategory>

#include <cstdio>

namespace quorvel::cli {

namespace {

void printConvertUsage(FILE* to)
{
    std::fprintf(to,
                 "usage: quorvel-cli convert-legacy OLD NEW\n\n"
                 "Converts OLD, a project file of the old format (interview models kept as numbers),\n"
                 "into NEW, a project file of the current format. Models are dropped and every\n"
                 "interview's language becomes fr. OLD is never changed; NEW must not exist.\n");
}

} // namespace

int runConvertLegacy(const QStringList& args)
{
    QStringList files;
    bool optionsDone = false;
    for (const QString& a : args) {
        if (!optionsDone && (a == QLatin1String("--help") || a == QLatin1String("-h"))) {
            printConvertUsage(stdout);
            return exitOk;
        }
        if (!optionsDone && a == QLatin1String("--")) {
            optionsDone = true;
            continue;
        }
        if (!optionsDone && a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            std::fprintf(stderr, "quorvel-cli convert-legacy: unknown option '%s'\n", qPrintable(a));
            printConvertUsage(stderr);
            return exitUsage;
        }
        files.append(a);
    }
    if (files.size() != 2) {
        printConvertUsage(stderr);
        return exitUsage;
    }
    // The reason comes back in the result and is printed once below; the document layer's own
    // diagnostic line would only say it twice. QT_LOGGING_RULES can still bring it back.
    QLoggingCategory::setFilterRules(QStringLiteral("quorvel.document.warning=false"));
    const LegacyConversionResult result = convertLegacyFile(files.at(0), files.at(1));
    if (!result.written()) {
        std::fprintf(stderr, "quorvel-cli convert-legacy: %s\n", qPrintable(result.reason));
        return exitFailure;
    }
    return exitOk;
}

} // namespace quorvel::cli
