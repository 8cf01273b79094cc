#include "export/ExportFormat.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace quorvel {

QString exportFormatExtension(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Docx: return QStringLiteral("docx");
    case ExportFormat::Txt: return QStringLiteral("txt");
    case ExportFormat::Srt: return QStringLiteral("srt");
    case ExportFormat::Vtt: return QStringLiteral("vtt");
    case ExportFormat::Csv: return QStringLiteral("csv");
    case ExportFormat::Qdpx: return QStringLiteral("qdpx");
    }
    return {};
}

QString exportFormatTitle(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Docx: return QCoreApplication::translate("ExportFormat", "Word document");
    case ExportFormat::Txt: return QCoreApplication::translate("ExportFormat", "Plain text");
    case ExportFormat::Srt: return QCoreApplication::translate("ExportFormat", "SubRip subtitles");
    case ExportFormat::Vtt: return QCoreApplication::translate("ExportFormat", "WebVTT subtitles");
    case ExportFormat::Csv: return QCoreApplication::translate("ExportFormat", "CSV table");
    case ExportFormat::Qdpx: return QCoreApplication::translate("ExportFormat", "REFI-QDA project");
    }
    return {};
}

QString exportFormatNameFilter(ExportFormat format)
{
    return QStringLiteral("%1 (*.%2)").arg(exportFormatTitle(format), exportFormatExtension(format));
}

std::optional<ExportFormat> exportFormatNamed(const QString& name)
{
    for (ExportFormat format : allExportFormats) {
        if (name.compare(exportFormatExtension(format), Qt::CaseInsensitive) == 0)
            return format;
    }
    return std::nullopt;
}

std::optional<ExportFormat> exportFormatOfPath(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.isEmpty())
        return std::nullopt;
    return exportFormatNamed(suffix);
}

bool exportFormatIsSubtitles(ExportFormat format)
{
    return format == ExportFormat::Srt || format == ExportFormat::Vtt;
}

} // namespace quorvel
