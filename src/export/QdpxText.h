#pragma once

#include "export/ExportedProject.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace quorvel::qdpxtext {

// One interview's tiles as the plain text a REFI-QDA reader codes: one tile per line, a tile's
// own line breaks kept as LF, and where each tile starts and ends in Unicode code points from
// the first character (the end exclusive), as the selections and sync points give them.
struct PlainText {
    QString text;
    QList<qint64> starts;
    QList<qint64> ends;
};

PlainText plainText(const ExportedInterview& interview);

// The file that holds a plain text in the archive, UTF-8. A transcript's file starts with the
// UTF-8 signature: QDA programs that read it keep the signature as a character and step over it
// when they place a transcript's selections, while conforming readers drop it; a text source's
// file has none, since the same programs place its selections without that step.
QByteArray fileBytes(const QString& text, bool signature);

// A name as readers may use it for the file they copy a source to: path separators and the
// other characters Windows refuses in file names become look-alikes, so a copy never lands in a
// folder that does not exist.
QString fileSafeName(const QString& name);

} // namespace quorvel::qdpxtext
