#include "export/ExportOptions.h"

namespace quorvel {

bool exportFormatSupports(ExportFormat format, ExportOption option)
{
    if (option == ExportOption::Speakers)
        return true;
    switch (format) {
    case ExportFormat::Docx:
    case ExportFormat::Txt:
        return true;
    case ExportFormat::Csv:
    case ExportFormat::Qdpx:
        return option == ExportOption::Notes;
    case ExportFormat::Srt:
    case ExportFormat::Vtt:
        return false;
    }
    return false;
}

} // namespace quorvel
