/*
 * Holds the output helpers every command prints through, and the CommandLine wrapper around
 * QCommandLineParser. Options are registered with addFlag and addValueOption before parse. Parse
 * turns help and each kind of refused command line into an exit status. Only when parse returns
 * nullopt should a command read positional(), isSet(), value() and values(). m_valueOptions
 * remembers which names take a value, so parse can report a missing value in plain words.
 */
#include "cli/CommandLine.h"

#include "cli/CliCommands.h"

#include <cstdio>

namespace quorvel::cli {

void print(FILE* to, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // Writes the exact byte count with no added newline; flushing is left to the stream.
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), to);
}

void printError(const QString& command, const QString& message)
{
    const QString prefix = command.isEmpty() ? QStringLiteral("quorvel-cli") : QStringLiteral("quorvel-cli ") + command;
    print(stderr, prefix + QStringLiteral(": ") + message + QLatin1Char('\n'));
}

CommandLine::CommandLine(const char* command, const QString& usage)
    : m_command(QString::fromLatin1(command))
    , m_usage(usage)
{
    // "-name" is read as "--name": the commands have no single-letter options to bundle.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Help is an ordinary flag here, which parse checks before anything else.
    addFlag({QStringLiteral("h"), QStringLiteral("help")});
}

void CommandLine::addFlag(const QStringList& names, const QString& description)
{
    m_parser.addOption(QCommandLineOption(names, description));
}

void CommandLine::addValueOption(const QStringList& names, const QString& valueName, const QString& description)
{
    m_parser.addOption(QCommandLineOption(names, description, valueName));
    m_valueOptions << names;
}

std::optional<int> CommandLine::parse(const QStringList& args, qsizetype minPositional, qsizetype maxPositional)
{
    // The parser skips its first argument, the program's name.
    const bool parsed = m_parser.parse(QStringList{QStringLiteral("quorvel-cli")} + args);
    // Help is checked before the parse result, so whenever the parser has recorded --help it is
    // answered even if other arguments were refused.
    if (m_parser.isSet(QStringLiteral("help"))) {
        printUsage(stdout);
        return exitOk;
    }
    if (!parsed) {
        const QStringList unknown = m_parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            // Quoted as typed ("-x", "--x=1"), not as the parser names it ("x").
            QString typed = QStringLiteral("--") + unknown.constFirst();
            for (const QString& a : args) {
                const QString spelled = a.section(QLatin1Char('='), 0, 0);
                QStringView name(spelled);
                while (name.startsWith(QLatin1Char('-')))
                    name = name.mid(1);
                if (spelled.startsWith(QLatin1Char('-')) && name == unknown.constFirst()) {
                    typed = spelled;
                    break;
                }
            }
            return usageError(tr("unknown option '%1'").arg(typed));
        }
        const QString last = args.isEmpty() ? QString() : args.constLast();
        // A last argument such as "--tag" or "-tag", with no '=', that names a value option means
        // its value was missing.
        if (last.startsWith(QLatin1Char('-')) && !last.contains(QLatin1Char('='))
            && m_valueOptions.contains(QStringView(last).mid(last.startsWith(QLatin1String("--")) ? 2 : 1)))
            return usageError(tr("%1 needs a value").arg(last));
        // Whatever else the parser refuses ("--hash=1"), in its own words.
        return usageError(m_parser.errorText());
    }
    const qsizetype count = m_parser.positionalArguments().size();
    // A count outside the range shows the usage alone, with no message line.
    if (count < minPositional || count > maxPositional)
        return usageError();
    return std::nullopt;
}

std::optional<QString> CommandLine::value(const QString& name) const
{
    // An option that was not given yields nullopt, which is distinct from one given with an empty
    // value.
    if (!m_parser.isSet(name))
        return std::nullopt;
    return m_parser.value(name);
}

int CommandLine::usageError(const QString& message) const
{
    if (!message.isEmpty())
        printError(m_command, message);
    printUsage(stderr);
    return exitUsage;
}

void CommandLine::printUsage(FILE* to) const
{
    print(to, m_usage);
}

} // namespace quorvel::cli
