#include "cli/CliCommands.h"
#include "cli/CommandLine.h"

#include "document/LegacyConversion.h"

#include <QLoggingCategory>

#include <cstdio>

namespace quorvel::cli {

namespace {

QString convertUsage()
{
    return QCoreApplication::translate(
        "CliConvertLegacy",
        "usage: quorvel-cli convert-legacy OLD NEW\n\n"
        "Converts OLD, a project file of the old format (interview models kept as numbers),\n"
        "into NEW, a project file of the current format. Models are dropped and every\n"
        "interview's language becomes fr. OLD is never changed; NEW must not exist.\n");
}

} // namespace

int runConvertLegacy(const QStringList& args)
{
    CommandLine line("convert-legacy", convertUsage());
    if (const auto stop = line.parse(args, 2, 2))
        return *stop;
    const QStringList files = line.positional();
    // The reason comes back in the result and is printed once below; the document layer's own
    // diagnostic line would only say it twice. QT_LOGGING_RULES can still bring it back.
    QLoggingCategory::setFilterRules(QStringLiteral("quorvel.document.warning=false"));
    const LegacyConversionResult result = convertLegacyFile(files.at(0), files.at(1));
    if (!result.written()) {
        printError(QStringLiteral("convert-legacy"), result.reason);
        return exitFailure;
    }
    return exitOk;
}

} // namespace quorvel::cli
