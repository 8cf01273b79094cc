#include "export/ExportWriter.h"

#include "export/CsvWriter.h"
#include "export/DocxWriter.h"
#include "export/ExportOutput.h"
#include "export/ExportProgress.h"
#include "export/QdpxWriter.h"
#include "export/SrtWriter.h"
#include "export/TxtWriter.h"
#include "export/VttWriter.h"

#include <QCoreApplication>

namespace quorvel {

std::unique_ptr<ExportWriter> ExportWriter::forFormat(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Docx: return std::make_unique<DocxWriter>();
    case ExportFormat::Txt: return std::make_unique<TxtWriter>();
    case ExportFormat::Srt: return std::make_unique<SrtWriter>();
    case ExportFormat::Vtt: return std::make_unique<VttWriter>();
    case ExportFormat::Csv: return std::make_unique<CsvWriter>();
    case ExportFormat::Qdpx: return std::make_unique<QdpxWriter>();
    }
    return nullptr;
}

ExportResult InMemoryExportWriter::write(const ExportedProject& project, const ExportOptions& options,
                                         const QString& path, ExportProgress& progress)
{
    const QByteArray data = bytes(project, options);
    if (progress.isCancelled())
        return ExportResult::stopped();
    progress.setProgress(0.5);
    ExportOutput file(path);
    if (!file.open() || !file.write(data))
        return ExportResult::failure(QCoreApplication::translate("ExportWriter", "cannot write %1: %2").arg(path, file.errorString()));
    if (progress.isCancelled()) {
        file.cancel();
        return ExportResult::stopped();
    }
    if (!file.commit())
        return ExportResult::failure(QCoreApplication::translate("ExportWriter", "cannot write %1: %2").arg(path, file.errorString()));
    progress.setProgress(1);
    return ExportResult::success();
}

} // namespace quorvel
