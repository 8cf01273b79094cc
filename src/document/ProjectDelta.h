#pragma once

#include "document/JournalFormat.h"
#include "document/Project.h"

#include <QHash>

#include <memory>
#include <vector>

namespace quorvel {

class ReadOnlyFile;

// The changes between two versions of a project as journal records, and their replay. Nothing
// here knows which operation made a change: whatever path changed the project (a tile edit, an
// undo, a transcribed tile, the editor, a new interview), comparing the versions finds it, so
// there is no record type per user action. The lists the versions share are not compared at
// all, so an unchanged project costs a few pointer comparisons.
//
// Records: the project's own fields whole; each run of changed tiles as a splice (replace n
// tiles at an index by these), which covers edits, insertions, merges and deletions alike; each
// new or changed interview whole, its recording only when it is new or other than before; and
// the interviews' order by id whenever an interview came, went or came back.
class ProjectDelta {
public:
    static std::vector<journal::OutgoingRecord> between(const Project& base, const Project& current);

    // Replays records onto a project read from its file. Recordings the records carry become
    // ranges of the journal file (never read here). False with a reason when a record does not
    // fit the project (the journal belongs to something else).
    explicit ProjectDelta(Project project, std::shared_ptr<const ReadOnlyFile> journalFile);
    bool apply(const journal::IncomingRecord& record, QString* error);
    const Project& project() const { return m_project; }

private:
    bool applyFields(const QByteArray& head);
    bool applySplice(const QByteArray& head);
    bool applyInterview(const journal::IncomingRecord& record);
    bool applyOrder(const QByteArray& head);

    Project m_project;
    std::shared_ptr<const ReadOnlyFile> m_file;
    // Every interview met so far, also those the list no longer holds: an undone deletion
    // brings one back by its id alone.
    QHash<qint64, Interview> m_known;
};

} // namespace quorvel
