#include "cli/CliCommands.h"
#include "cli/CliJournal.h"
#include "cli/CommandLine.h"
#include "cli/Interruption.h"

#include "document/ProjectFile.h"
#include "export/ExportOutput.h"
#include "export/ExportProgress.h"
#include "export/Exporter.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSet>

#include <algorithm>

#include <cstdio>
#include <unistd.h>

namespace quorvel::cli {

namespace {

QString exportUsage()
{
    return QCoreApplication::translate(
        "CliExport",
        "usage: quorvel-cli export PROJECT OUT [--format docx|txt|srt|vtt|csv|qdpx] [--interview NAME|ID]\n"
        "                          [--tag T]... [--starred] [--no-timecodes] [--no-notes] [--no-speakers]\n"
        "                          [--force]\n"
        "\n"
        "Writes the transcripts of PROJECT to OUT as a Word document, plain text, SubRip or WebVTT\n"
        "subtitles, a CSV table or a REFI-QDA project. The format comes from OUT's extension unless\n"
        "--format names it. OUT is replaced whole or not at all; a new OUT is readable by its owner\n"
        "alone. A character device (/dev/null) is written into. OUT is never a project file (PROJECT\n"
        "itself, through a link or not, or another one) unless --force says so.\n"
        "\n"
        "  --interview NAME|ID  only this interview: its name, or its id when no interview has that name\n"
        "  --tag T              only the tiles tagged T; with several, the tiles with any of them\n"
        "  --starred            only the starred tiles\n"
        "  --no-timecodes       no [HH:MM:SS] before the tiles (Word, text)\n"
        "  --no-notes           no notes (Word, text, CSV, REFI-QDA)\n"
        "  --no-speakers        no speakers' names before the tiles, no speaker column or codes\n"
        "  --force              replace OUT even when it is a project file\n"
        "\n"
        "Subtitles hold one interview: name it with --interview, or give an existing folder as OUT.\n"
        "When OUT is a folder, each interview goes to its own file in it, named after the interview\n"
        "(SubRip files only for the interviews that have tiles: SubRip has no file without cues).\n"
        "Ctrl+C or SIGTERM stops the export and leaves OUT as it was (exit status 130 or 143).\n");
}

int fail(const QString& message)
{
    printError(QStringLiteral("export"), message);
    return exitFailure;
}

// A percentage on a terminal for the exports that take long; nothing when stderr is a file.
// A signal stops the export at the writer's next check.
class TerminalProgress final : public ExportProgress {
public:
    explicit TerminalProgress(const Interruption& interruption)
        : m_terminal(isatty(fileno(stderr)) != 0)
        , m_interruption(interruption)
    {
    }
    bool isCancelled() const override { return m_interruption.signal() != 0; }
    ~TerminalProgress() override
    {
        if (m_shown)
            std::fprintf(stderr, "\n");
    }
    void setProgress(double fraction) override
    {
        const int percent = int(fraction * 100);
        if (!m_terminal || percent == m_last)
            return;
        m_last = percent;
        m_shown = true;
        print(stderr, QLatin1Char('\r') + QCoreApplication::translate("CliExport", "exporting %1%").arg(percent, 3));
        std::fflush(stderr);
    }

private:
    const bool m_terminal;
    const Interruption& m_interruption;
    bool m_shown = false;
    int m_last = -1;
};

// The interview an argument names: by name first, then by id.
const Interview* namedInterview(const Project& project, const QString& nameOrId)
{
    if (const Interview* byName = project.interviewNamed(nameOrId))
        return byName;
    bool isNumber = false;
    const qint64 id = nameOrId.toLongLong(&isNumber);
    return isNumber ? project.interviewWithId(id) : nullptr;
}

// Indexes of the tiles that carry one of tags (any tile when there are none) and, when asked,
// a star.
QList<qint64> matchingTiles(const Project& project, const QStringList& tags, bool starredOnly)
{
    QList<qint64> out;
    for (qsizetype i = 0; i < project.tiles.size(); ++i) {
        const Tile& tile = project.tiles.at(i);
        if (starredOnly && !tile.starred)
            continue;
        const bool tagged = tags.isEmpty() || std::any_of(tags.cbegin(), tags.cend(), [&](const QString& t) {
                                return tile.tags.contains(t);
                            });
        if (tagged)
            out << i;
    }
    return out;
}

// "name.ext", or "name (2).ext" when an earlier interview took it.
QString freeFileName(const QString& name, ExportFormat format, QSet<QString>& taken)
{
    QString file = exportFileName(name, format);
    const QString base = QFileInfo(file).completeBaseName();
    for (int n = 2; taken.contains(file); ++n)
        file = QStringLiteral("%1 (%2).%3").arg(base).arg(n).arg(exportFormatExtension(format));
    taken.insert(file);
    return file;
}

} // namespace

int runExport(const QStringList& args)
{
    CommandLine line("export", exportUsage());
    line.addValueOption({QStringLiteral("format")}, QStringLiteral("FORMAT"));
    line.addValueOption({QStringLiteral("interview")}, QStringLiteral("NAME|ID"));
    line.addValueOption({QStringLiteral("tag")}, QStringLiteral("T"));
    line.addFlag({QStringLiteral("starred")});
    line.addFlag({QStringLiteral("no-timecodes")});
    line.addFlag({QStringLiteral("no-notes")});
    line.addFlag({QStringLiteral("no-speakers")});
    line.addFlag({QStringLiteral("force")});
    if (const auto stop = line.parse(args, 2, 2))
        return *stop;
    const QString projectPath = line.positional().at(0);
    const QString out = line.positional().at(1);
    const bool toFolder = QFileInfo(out).isDir();

    std::optional<ExportFormat> format;
    if (const std::optional<QString> named = line.value(QStringLiteral("format"))) {
        format = exportFormatNamed(*named);
        if (!format)
            return line.usageError(QCoreApplication::translate("CliExport", "unknown format '%1'").arg(*named));
    } else if (!toFolder) {
        format = exportFormatOfPath(out);
        if (!format)
            return line.usageError(QCoreApplication::translate("CliExport", "%1: name the format with --format or an extension").arg(out));
    } else {
        return line.usageError(QCoreApplication::translate("CliExport", "%1 is a folder: name the format with --format").arg(out));
    }

    // The command says in one line what went wrong; the libraries' own diagnostics would repeat
    // it. QT_LOGGING_RULES can still bring them back.
    QLoggingCategory::setFilterRules(QStringLiteral("quorvel.document=false\nquorvel.export=false"));
    // From here on a signal stops the command cleanly: the export's temporary file goes, OUT
    // stays as it was.
    Interruption interruption;
    const auto interrupted = [&](const QString& what) {
        printError(QStringLiteral("export"),
                   QCoreApplication::translate("CliExport", "stopped by signal %1; %2").arg(interruption.signal()).arg(what));
        return interruption.exitStatus();
    };
    ProjectReadResult read = readProjectFile(projectPath);
    if (!read) {
        const QString reason = read.error.simplified();
        return fail(QStringLiteral("%1: %2").arg(
            projectPath, reason.isEmpty() ? QCoreApplication::translate("CliExport", "not a project file") : reason));
    }
    // The project as the application would show it: with the unsaved changes kept beside it.
    CliJournal journal("export", EditJournal::Mode::ReadOnly);
    journal.apply(projectPath, read);
    const Project& project = *read.project;

    ExportRequest request{.format = *format, .projectPath = projectPath, .replaceProjects = line.isSet(QStringLiteral("force"))};
    request.options.timecodes = !line.isSet(QStringLiteral("no-timecodes"));
    request.options.notes = !line.isSet(QStringLiteral("no-notes"));
    request.options.speakers = !line.isSet(QStringLiteral("no-speakers"));
    if (const std::optional<QString> which = line.value(QStringLiteral("interview"))) {
        const Interview* interview = namedInterview(project, *which);
        if (!interview)
            return line.usageError(QCoreApplication::translate("CliExport", "no interview is named or numbered '%1'").arg(*which));
        request.scope.interviewId = interview->id;
    }
    const QStringList tags = line.values(QStringLiteral("tag"));
    const bool starredOnly = line.isSet(QStringLiteral("starred"));
    if (!tags.isEmpty() || starredOnly)
        request.scope.tileIndexes = matchingTiles(project, tags, starredOnly);

    TerminalProgress progress(interruption);
    // A refusal of the target says how to go ahead anyway.
    // The reason is a sentence in the user's language: whether it is a project refusal is asked of
    // the target again, not read from the words.
    const auto failed = [&](const ExportResult& result, const QString& target) {
        const bool ontoProject = !request.replaceProjects && !whyNotExportTarget(target, projectPath, false).isEmpty()
                                 && whyNotExportTarget(target, projectPath, true).isEmpty();
        return fail(ontoProject ? QCoreApplication::translate("CliExport", "%1 (--force replaces it)").arg(result.error)
                                : result.error);
    };
    if (!toFolder) {
        if (exportFormatIsSubtitles(*format) && exportedInterviewCount(project, request.scope) > 1)
            return line.usageError(
                QCoreApplication::translate("CliExport", "subtitles hold one interview: name it with --interview, or give a folder as OUT"));
        if (interruption.signal())
            return interrupted(QCoreApplication::translate("CliExport", "%1 is unchanged").arg(out));
        const ExportResult result = exportProject(project, request, out, &progress);
        if (result.cancelled)
            return interrupted(QCoreApplication::translate("CliExport", "%1 is unchanged").arg(out));
        return result.ok() ? exitOk : failed(result, out);
    }

    // A folder: one file per interview of the scope; with a tile filter, per interview that
    // has a tile left.
    QSet<qint64> withTiles;
    if (request.scope.tileIndexes) {
        for (qint64 index : *request.scope.tileIndexes) {
            if (const Interview* interview = project.interviewOf(project.tiles.at(index)))
                withTiles.insert(interview->id);
        }
    }
    QSet<QString> taken;
    for (const Interview& interview : project.interviews) {
        if (request.scope.interviewId && interview.id != *request.scope.interviewId)
            continue;
        // A repeated id: its tiles belong to the first interview that has it.
        if (project.interviewWithId(interview.id) != &interview)
            continue;
        if (request.scope.tileIndexes && !request.scope.interviewId && !withTiles.contains(interview.id))
            continue;
        // SubRip has no file without cues: an interview without tiles is said and passed over.
        if (*format == ExportFormat::Srt
            && std::none_of(project.tiles.cbegin(), project.tiles.cend(),
                            [&](const Tile& tile) { return project.interviewOf(tile) == &interview; })) {
            printError(QStringLiteral("export"),
                       QCoreApplication::translate("CliExport", "“%1” has no tiles to export").arg(interview.name));
            continue;
        }
        ExportRequest one = request;
        one.scope.interviewId = interview.id;
        const QString path = QDir(out).filePath(freeFileName(interview.name, *format, taken));
        // The files printed so far are whole; the one under way is left as it was.
        const ExportResult result = interruption.signal() ? ExportResult::stopped() : exportProject(project, one, path, &progress);
        if (result.cancelled)
            return interrupted(
                QCoreApplication::translate("CliExport", "the files listed are written, %1 is unchanged").arg(path));
        if (!result.ok())
            return failed(result, path);
        print(stdout, path + QLatin1Char('\n'));
    }
    return exitOk;
}

} // namespace quorvel::cli
