#pragma once

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

#include <optional>

namespace quorvel::cli {

// Writes the text as UTF-8 whatever the locale's encoding says: translated texts are not ASCII.
void print(FILE* to, const QString& text);
// "quorvel-cli COMMAND: MESSAGE" (or "quorvel-cli: MESSAGE" without a command) and a newline on
// stderr.
void printError(const QString& command, const QString& message);

// One sub-command's command line, read by QCommandLineParser, with the conventions every
// quorvel-cli command shares: -h/--help prints the command's usage on stdout and succeeds; an
// unknown option, a missing option value or a wrong number of arguments prints one line saying so
// (when there is something to say) and the usage on stderr, and exits with exitUsage.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    // The usage comes translated: the translator is installed before any command runs.
    CommandLine(const char* command, const QString& usage);

    void addFlag(const QStringList& names, const QString& description = {});
    void addValueOption(const QStringList& names, const QString& valueName, const QString& description = {});

    // Returns the exit status when the command must stop here (help printed, or a wrong command
    // line explained); std::nullopt when the command goes on with positional() and the options.
    std::optional<int> parse(const QStringList& args, qsizetype minPositional, qsizetype maxPositional);

    QStringList positional() const { return m_parser.positionalArguments(); }
    bool isSet(const QString& name) const { return m_parser.isSet(name); }
    std::optional<QString> value(const QString& name) const;
    QStringList values(const QString& name) const { return m_parser.values(name); }

    // "quorvel-cli COMMAND: MESSAGE" and the usage on stderr (the usage alone when message is
    // empty); returns exitUsage.
    int usageError(const QString& message = {}) const;
    void printUsage(FILE* to) const;

private:
    QString m_command;
    QString m_usage;
    QCommandLineParser m_parser;
    QStringList m_valueOptions;
};

} // namespace quorvel::cli
