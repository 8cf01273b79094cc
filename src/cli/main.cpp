#include "cli/CliCommands.h"
#include "platform/InterfaceLanguage.h"
#include "platform/Preferences.h"
#include "platform/TemporaryFiles.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <cstring>

using namespace quorvel::cli;

namespace {

struct Command {
    const char* name;
    const char* summary;
    int (*run)(const QStringList& args);
};

// One line per sub-command; each lives in its own Cli<Name>.cpp.
const Command commands[] = {
    {"new", "write a new, empty project file", runNew},
    {"dump", "print a project as JSON", runDump},
    {"convert-legacy", "convert a project file of the old format", runConvertLegacy},
    {"add", "add a media file or Word document as a transcribed interview", runAdd},
    {"models", "list or download speech models", runModels},
    {"export", "write transcripts as Word, text, subtitles, CSV or REFI-QDA", runExport},
};

void printUsage(FILE* to)
{
    std::fprintf(to, "usage: quorvel-cli COMMAND [ARGS]\n\ncommands:\n");
    for (const Command& c : commands)
        std::fprintf(to, "  %-16s %s\n", c.name, c.summary);
    std::fprintf(to, "\n'quorvel-cli COMMAND --help' describes a command.\n");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvel"));
    QCoreApplication::setApplicationName(QStringLiteral("Quorvel"));
    quorvel::installInterfaceLanguage(quorvel::interfaceLanguageForThisProcess(quorvel::Preferences::standard()));
    // Copies of recordings left by a run that was killed or crashed.
    quorvel::removeStaleTemporaryFiles();
    // Everything from the command's name on belongs to the command and its own parser.
    QCommandLineParser parser;
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    parser.addOption(help);
    const bool parsed = parser.parse(QCoreApplication::arguments());
    QStringList args = parser.positionalArguments();
    if (parsed && parser.isSet(help)) {
        printUsage(stdout);
        return exitOk;
    }
    if (!parsed) {
        std::fprintf(stderr, "quorvel-cli: unknown option '%s'\n", qPrintable(QCoreApplication::arguments().value(1)));
        printUsage(stderr);
        return exitUsage;
    }
    if (args.isEmpty()) {
        printUsage(stderr);
        return exitUsage;
    }
    const QString name = args.takeFirst();
    if (name == QLatin1String("help")) {
        printUsage(stdout);
        return exitOk;
    }
    for (const Command& c : commands) {
        if (name == QLatin1String(c.name))
            return c.run(args);
    }
    std::fprintf(stderr, "quorvel-cli: unknown command '%s'\n", qPrintable(name));
    printUsage(stderr);
    return exitUsage;
}
