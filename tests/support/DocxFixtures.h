#pragma once

#include <QByteArray>

namespace quorvel::test {

// A .docx whose word/document.xml is exactly `documentXml`, zipped with libzip as a word
// processor would.
QByteArray docxWithDocumentXml(const QByteArray& documentXml);
// A .docx whose body holds `bodyXml` (paragraphs, tables…).
QByteArray docxWithBody(const QByteArray& bodyXml);
// One paragraph of one run; an empty text gives an empty paragraph.
QByteArray docxParagraph(const QByteArray& text);

// Hostile documents of a few hundred bytes: entities nested ten deep, each ten of the one below
// ("billion laughs", 10^10 characters), and one long entity referred to again and again
// (quadratic blow-up, several gigabytes).
QByteArray billionLaughsDocx();
QByteArray quadraticBlowUpDocx();

} // namespace quorvel::test
