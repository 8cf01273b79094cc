#pragma once

#include "ExportTestProject.h"
#include "export/Exporter.h"

#include <QJsonObject>

namespace quorvel::test {

// A REFI-QDA export read back by Python's zipfile and ElementTree, every reference resolved.
// json holds "sources" (each with its "selections": text, times, code names, description,
// note), the children of the parent codes "Marks" and "Speakers" (name, isCodable), the GUID
// counts and the "problems" found (missing dates, paths to no entry...).
struct ReadBack {
    QJsonObject json;
    QByteArray qde;
};

ReadBack exportAndRead(const Project& project, const ExportRequest& request);
ReadBack readQdpxFile(const QString& path);
QJsonObject selectionOf(const QJsonObject& source, int i);
// project.qde checked by xmllint against the exchange standard's schema.
void expectValidQde(const QByteArray& qde);

} // namespace quorvel::test
