#include "transcription/MediaKinds.h"

#include <QFileInfo>
#include <QMimeDatabase>

namespace quorvel {

bool isMpeg4MovieFile(const QString& fileName)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
    return type.isValid() && type.inherits(QStringLiteral("video/mp4"));
}

bool isWordDocumentFile(const QString& fileName)
{
    return QFileInfo(fileName).suffix() == QLatin1String("docx");
}

} // namespace quorvel
