#pragma once

#include <QString>

namespace quorvel {

struct ZipExtractResult {
    bool ok = false;
    QString error; // one line when !ok
};

// Unpacks every entry of a ZIP archive into `folder`, verifying each entry's CRC-32. All or
// nothing: entries are unpacked into a hidden staging folder first and moved into place only
// when the whole archive was read without fault, so a corrupt archive leaves no half-unpacked
// folder that would pass for a model. An entry whose name is absolute or climbs out with ".."
// fails the extraction: nothing is ever written outside `folder`.
ZipExtractResult extractZipArchive(const QString& archivePath, const QString& folder);

} // namespace quorvel
