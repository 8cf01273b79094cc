#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace quorvel {

enum class ExportFormat { Docx, Txt, Srt, Vtt, Csv, Qdpx };

inline constexpr ExportFormat allExportFormats[] = {ExportFormat::Docx, ExportFormat::Txt, ExportFormat::Srt,
                                                    ExportFormat::Vtt,  ExportFormat::Csv, ExportFormat::Qdpx};

// "docx", "txt"…: the file extension, also the name quorvel-cli's --format takes.
QString exportFormatExtension(ExportFormat format);
// "Word document", "Plain text"…
QString exportFormatTitle(ExportFormat format);
// A save panel's filter: "Word document (*.docx)".
QString exportFormatNameFilter(ExportFormat format);
// From a name as --format takes it, case-insensitive; none when it names no format.
std::optional<ExportFormat> exportFormatNamed(const QString& name);
// From a file name's extension; none when the extension is no export format.
std::optional<ExportFormat> exportFormatOfPath(const QString& path);
// Subtitles hold one interview's time line; the other formats hold any number of interviews.
bool exportFormatIsSubtitles(ExportFormat format);

} // namespace quorvel
