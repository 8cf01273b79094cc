#pragma once

#include "export/ExportFormat.h"
#include "export/ExportOptions.h"
#include "export/ExportResult.h"
#include "export/ExportedProject.h"

#include <memory>

namespace quorvel {

class ExportProgress;

// One export format. write() leaves either the whole file at path or nothing new there: a
// file it replaces stays as it was when the export fails.
class ExportWriter {
public:
    virtual ~ExportWriter() = default;
    virtual ExportResult write(const ExportedProject& project, const ExportOptions& options, const QString& path,
                               ExportProgress& progress) = 0;

    static std::unique_ptr<ExportWriter> forFormat(ExportFormat format);
};

// A format whose whole file is built in memory (text is small next to its audio) and then
// saved atomically.
class InMemoryExportWriter : public ExportWriter {
public:
    ExportResult write(const ExportedProject& project, const ExportOptions& options, const QString& path,
                       ExportProgress& progress) final;
    virtual QByteArray bytes(const ExportedProject& project, const ExportOptions& options) = 0;
};

} // namespace quorvel
