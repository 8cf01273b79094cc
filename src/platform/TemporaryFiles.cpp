#include "platform/TemporaryFiles.h"

#include <QDir>
#include <QUuid>

namespace quorvel {

QString temporaryFilePath(const QString& extension)
{
    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    QString name = uuid;
    if (!extension.isEmpty())
        name += QLatin1Char('.') + extension;
    return QDir(QDir::tempPath()).filePath(name);
}

} // namespace quorvel
