#pragma once

#include "export/ExportWriter.h"

namespace quorvel {

// RFC 4180 with a byte-order mark, so that spreadsheets read it as UTF-8: a header row, then
// one row per tile. Tags are joined with "; "; a tag that holds a semicolon or a quotation
// mark is itself quoted, so the list can be split again.
class CsvWriter final : public InMemoryExportWriter {
public:
    QByteArray bytes(const ExportedProject& project, const ExportOptions& options) override;
};

} // namespace quorvel
