#include "cli/CliJournal.h"

#include "platform/ReadOnlyFile.h"

#include <QFileInfo>

#include <cstdio>

namespace quorvel::cli {

namespace {

QString shortTime(const QDateTime& when)
{
    return when.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

void CliJournal::apply(const QString& projectPath, ProjectReadResult& read)
{
    using Outcome = EditJournal::Recovery::Outcome;
    if (!read || !read.file)
        return;
    m_recovery = EditJournal::recover(QFileInfo(projectPath).absoluteFilePath(), *read.file, *read.project, m_mode);
    const QString journal = QFileInfo(EditJournal::pathFor(projectPath)).fileName();
    switch (m_recovery.outcome) {
    case Outcome::None:
        return;
    case Outcome::Applied:
        read.project = std::move(m_recovery.project);
        m_recovery.project.reset();
        std::fprintf(stderr, "quorvel-cli %s: unsaved changes from %s kept in %s are included%s\n", m_command,
                     qPrintable(shortTime(m_recovery.changedAt)), qPrintable(journal),
                     m_mode == EditJournal::Mode::Take ? "" : " (the project file itself does not hold them yet)");
        return;
    case Outcome::SetAside:
        if (m_recovery.setAsidePath.isEmpty())
            std::fprintf(stderr, "quorvel-cli %s: unsaved changes from %s in %s are not included: %s\n", m_command,
                         qPrintable(shortTime(m_recovery.changedAt)), qPrintable(journal), qPrintable(m_recovery.reason));
        else
            std::fprintf(stderr, "quorvel-cli %s: unsaved changes from %s do not fit the project (%s): kept in %s\n",
                         m_command, qPrintable(shortTime(m_recovery.changedAt)), qPrintable(m_recovery.reason),
                         qPrintable(QFileInfo(m_recovery.setAsidePath).fileName()));
        return;
    case Outcome::InUse:
        std::fprintf(stderr, "quorvel-cli %s: the project is open in another program, which keeps its unsaved changes\n",
                     m_command);
        return;
    }
}

void CliJournal::saved(const QString& projectPath)
{
    EditJournal::discard(m_recovery, QFileInfo(projectPath).absoluteFilePath());
}

} // namespace quorvel::cli
