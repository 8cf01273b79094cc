/*
 * Reads the edit journal kept beside a project into a result that was just read, and reports on
 * stderr, in one line, which outcome came back: none, applied, set aside, or held by another
 * program. State flows in one direction: apply stores the recovery in m_recovery, and saved later
 * hands that same recovery to EditJournal::discard. So apply must run before saved.
 */
#include "cli/CliJournal.h"

#include "cli/CommandLine.h"

#include "platform/ReadOnlyFile.h"

#include <QFileInfo>
#include <QLocale>


namespace quorvel::cli {

namespace {

QString shortTime(const QDateTime& when)
{
    // The date in the language's short form (14/12/2026 in French), the time to the second.
    const QDateTime local = when.toLocalTime();
    return QLocale().toString(local.date(), QLocale::ShortFormat) + QLatin1Char(' ')
           + local.time().toString(QStringLiteral("HH:mm:ss"));
}

} // namespace

void CliJournal::apply(const QString& projectPath, ProjectReadResult& read)
{
    using Outcome = EditJournal::Recovery::Outcome;
    // A failed read, or one without a file, has nothing to recover against, so the read result is
    // left untouched.
    if (!read || !read.file)
        return;
    // The mode passed at construction decides whether the journal is only read (ReadOnly) or taken
    // into what the command saves (Take).
    m_recovery = EditJournal::recover(QFileInfo(projectPath).absoluteFilePath(), *read.file, *read.project, m_mode);
    const QString journal = QFileInfo(EditJournal::pathFor(projectPath)).fileName();
    const QString command = QString::fromLatin1(m_command);
    const QString changedAt = shortTime(m_recovery.changedAt);
    switch (m_recovery.outcome) {
    case Outcome::None:
        return;
    case Outcome::Applied:
        // The recovered project replaces the one read. The reset leaves m_recovery without a
        // project of its own, while the rest of it stays for saved().
        read.project = std::move(m_recovery.project);
        m_recovery.project.reset();
        printError(command, m_mode == EditJournal::Mode::Take
                                ? tr("unsaved changes from %1 kept in %2 are included").arg(changedAt, journal)
                                : tr("unsaved changes from %1 kept in %2 are included (the project file itself "
                                     "does not hold them yet)")
                                      .arg(changedAt, journal));
        return;
    case Outcome::SetAside:
        // An empty setAsidePath means the changes stayed where they were and are simply not
        // included. Otherwise they are reported under the set-aside file's name.
        if (m_recovery.setAsidePath.isEmpty())
            printError(command, tr("unsaved changes from %1 in %2 are not included: %3")
                                    .arg(changedAt, journal, m_recovery.reason));
        else
            printError(command, tr("unsaved changes from %1 do not fit the project (%2): kept in %3")
                                    .arg(changedAt, m_recovery.reason, QFileInfo(m_recovery.setAsidePath).fileName()));
        return;
    case Outcome::InUse:
        printError(command, tr("the project is open in another program, which keeps its unsaved changes"));
        return;
    }
}

void CliJournal::saved(const QString& projectPath)
{
    // Only call this after the save has succeeded: it discards using the recovery that apply
    // recorded.
    EditJournal::discard(m_recovery, QFileInfo(projectPath).absoluteFilePath());
}

} // namespace quorvel::cli
