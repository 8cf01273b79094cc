#include "cli/CliCommands.h"
#include "cli/CommandLine.h"
#include "platform/InterfaceLanguage.h"
#include "platform/Preferences.h"
#include "platform/TemporaryFiles.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

using namespace quorvel::cli;

namespace {

struct Command {
    const char* name;
    const char* summary; // translated when printed
    int (*run)(const QStringList& args);
};

// One line per sub-command; each lives in its own Cli<Name>.cpp.
const Command commands[] = {
    {"new", QT_TRANSLATE_NOOP("quorvel-cli", "write a new, empty project file"), runNew},
    {"dump", QT_TRANSLATE_NOOP("quorvel-cli", "print a project as JSON"), runDump},
    {"convert-legacy", QT_TRANSLATE_NOOP("quorvel-cli", "convert a project file of the old format"), runConvertLegacy},
    {"add", QT_TRANSLATE_NOOP("quorvel-cli", "add a media file or Word document as a transcribed interview"), runAdd},
    {"models", QT_TRANSLATE_NOOP("quorvel-cli", "list or download speech models"), runModels},
    {"export", QT_TRANSLATE_NOOP("quorvel-cli", "write transcripts as Word, text, subtitles, CSV or REFI-QDA"), runExport},
};

void printUsage(FILE* to)
{
    QString usage = QCoreApplication::translate("quorvel-cli", "usage: quorvel-cli COMMAND [ARGS]\n\ncommands:\n");
    // Padded by characters, not bytes, so that the summaries line up in every language.
    for (const Command& c : commands)
        usage += QStringLiteral("  ") + QString::fromLatin1(c.name).leftJustified(16) + QLatin1Char(' ')
                 + QCoreApplication::translate("quorvel-cli", c.summary) + QLatin1Char('\n');
    usage += QCoreApplication::translate("quorvel-cli", "\n'quorvel-cli COMMAND --help' describes a command.\n");
    print(to, usage);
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
        printError({}, QCoreApplication::translate("quorvel-cli", "unknown option '%1'").arg(QCoreApplication::arguments().value(1)));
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
    printError({}, QCoreApplication::translate("quorvel-cli", "unknown command '%1'").arg(name));
    printUsage(stderr);
    return exitUsage;
}
