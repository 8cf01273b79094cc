#pragma once

#include "export/ExportedProject.h"

#include <QUuid>

namespace quorvel {

// The GUIDs of a REFI-QDA project, derived from what they name (name-based UUIDs), so that two
// exports of an unchanged project carry the same GUIDs and a program that imports the second
// updates what it imported from the first instead of adding it again. Everything hangs off the
// project's client and name, so two studies never share a GUID.
class ExportGuids {
public:
    explicit ExportGuids(const ExportedProject& project);

    QUuid user() const;
    QUuid code(const QString& tag) const;
    QUuid mark(const char* name) const;
    // The parent code of the speakers, and one speaker's code: one per name, whichever
    // interviews the name is heard in.
    QUuid speakers() const;
    QUuid speaker(const QString& name) const;
    QUuid variable(const char* name) const;
    QUuid source(const ExportedInterview& interview) const;
    // Below a source: its transcript, and one tile's selection, sync points, coding and note.
    static QUuid transcript(const QUuid& source);
    static QUuid tile(const QUuid& source, const ExportedTile& tile);
    static QUuid below(const QUuid& parent, const QString& what);
    static QUuid belowUtf8(const QUuid& parent, QByteArrayView what);

    // "xxxxxxxx-xxxx-…", as the schema's GUID type has it.
    static QString text(const QUuid& uuid) { return uuid.toString(QUuid::WithoutBraces); }

private:
    QUuid m_project;
};

} // namespace quorvel
