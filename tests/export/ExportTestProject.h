#pragma once

#include "document/Project.h"
#include "support/TestSupport.h"

#include <QJsonDocument>

namespace quorvel::test {

// A project (phase "Codage") with the content that trips writers up: accents and emoji, quotation marks, commas
// and line breaks in text and notes, < and &, a tile without end, a negative start, tiles that
// overlap, an empty text, a tag with a semicolon and a repeated tag, an interview without
// tiles, an interview imported from Word, and a tile that belongs to no interview.
//   interview 0 "Entretien é 😀" (audio): tiles 0-4
//   interview 1 "Vide" (audio): no tile
//   interview 2 "Import Word" (Word): tiles 5-6
//   tile 7: interview id 99, which no interview has
Project trickyProject();

// Audio bytes that stand for a recording: the export copies them, it never decodes them.
QByteArray fakeAudio(qsizetype size, char seed);

// Runs a Python 3 script with arguments and returns what it printed as JSON.
QJsonDocument runPython(const QString& script, const QStringList& arguments);

} // namespace quorvel::test
