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

// A project whose tiles have speakers:
//   interview 0 "Entretien" (audio), speakers 1 "Anne" and 5 bobName():
//     tiles 0-3 "Bonjour" (Anne), "Salut, ça va ?" (bobName()), "Personne" (no speaker),
//     "Disparu" (speaker 9, which the interview no longer has)
//   interview 1 "Suite" (Word), speakers 1 bobName() and 2 "Anne": tiles 4 "Encore" (Anne), 5 "Fin" (Bob)
Project speakerProject();
// A name each format has to escape: quotes, a comma, markup, '&', '>' and a line break (which the
// exports write as a space).
QString bobName();
// The same project with no speaker anywhere, as it was before tiles had speakers.
Project withoutSpeakers(Project project);

// Audio bytes that stand for a recording: the export copies them, it never decodes them.
QByteArray fakeAudio(qsizetype size, char seed);

// Runs a Python 3 script with arguments and returns what it printed as JSON.
QJsonDocument runPython(const QString& script, const QStringList& arguments);

} // namespace quorvel::test
