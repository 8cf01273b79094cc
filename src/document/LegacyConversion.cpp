#include "document/LegacyConversion.h"

#include "document/ProjectFile.h"
#include "platform/Alerts.h"
#include "platform/FilePanels.h"
#include "platform/Log.h"
#include "platform/RegularFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace quorvel {

namespace {

// The project document type as the panels offer it.
QString projectFilter()
{
    return QCoreApplication::translate("LegacyConversion", "Quorvel project (*.quorvel)");
}

LegacyConversionResult failed(const QString& reason)
{
    return {LegacyConversionResult::Status::Failed, QString(), reason};
}

std::optional<Project> readLegacy(const QString& path, QString* reason)
{
    // Only a regular file: a FIFO would wait for a writer and /dev/zero would never end.
    QString error;
    std::optional<QByteArray> read = readRegularFile(path, &error);
    if (!read) {
        *reason = QCoreApplication::translate("LegacyConversion", "%1 cannot be read: %2").arg(path, error);
        return std::nullopt;
    }
    auto bytes = std::make_shared<const QByteArray>(std::move(*read));
    ProjectReadResult result = decodeLegacyProject(std::move(bytes));
    if (!result) {
        *reason = QCoreApplication::translate("LegacyConversion", "%1 is not a project of the old format: %2").arg(path, result.error.simplified());
        return std::nullopt;
    }
    return std::move(result.project);
}

// Creates the file only if nothing is there (O_EXCL), so a file that appears between the check
// and the write is not replaced either. A write that fails removes what it began.
bool writeNewFile(const Project& project, const QString& path, QString* reason)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        *reason = QFileInfo::exists(path) ? QCoreApplication::translate("LegacyConversion", "%1 already exists and is left as it is").arg(path)
                                          : QCoreApplication::translate("LegacyConversion", "%1 cannot be created: %2").arg(path, file.errorString());
        return false;
    }
    QString error;
    const bool ok = encodeProject(project, file, &error) && file.flush();
    if (!ok) {
        if (error.isEmpty())
            error = file.errorString();
        file.close();
        file.remove();
        *reason = QCoreApplication::translate("LegacyConversion", "%1 could not be written: %2").arg(path, error.simplified());
        return false;
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        file.remove();
        *reason = QCoreApplication::translate("LegacyConversion", "%1 could not be written: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace

Project convertLegacyProject(const Project& legacy)
{
    Project project;
    project.client = legacy.client;
    project.projectName = legacy.projectName;
    project.phase = legacy.phase;
    project.lastID = legacy.lastID;
    project.interviews.reserve(legacy.interviews.size());
    for (const Interview& old : legacy.interviews) {
        Interview interview = old;
        interview.model.reset();
        interview.language = Language::fr;
        project.interviews.append(interview);
    }
    project.tiles = legacy.tiles;
    project.indexesToFilter = QList<qint64>{};
    return project;
}

QString convertedFileName(const QString& legacyPath)
{
    QString name = QFileInfo(legacyPath).fileName();
    // A leading dot starts a hidden name, not an extension.
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot > 0)
        name.truncate(dot);
    return name + QStringLiteral("-converted");
}

LegacyConversionResult convertLegacyFile(const QString& legacyPath, const QString& newPath)
{
    QString reason;
    if (QFileInfo::exists(newPath))
        return failed(QCoreApplication::translate("LegacyConversion", "%1 already exists and is left as it is").arg(newPath));
    const std::optional<Project> legacy = readLegacy(legacyPath, &reason);
    if (!legacy)
        return failed(reason);
    if (!writeNewFile(convertLegacyProject(*legacy), newPath, &reason))
        return failed(reason);
    return {LegacyConversionResult::Status::Written, newPath, QString()};
}

LegacyConversionResult convertLegacyDocument()
{
    FilePanels& panels = FilePanels::current();
    const std::optional<QString> legacyPath =
        panels.openFile(QCoreApplication::translate("LegacyConversion", "Convert a project of the old format"), {QCoreApplication::translate("LegacyConversion", "All files (*)")});
    if (!legacyPath)
        return {};

    auto tell = [](const LegacyConversionResult& result) {
        qCWarning(lcDocument).noquote() << "CONVERT" << result.reason;
        Alerts::current().showAlert(QCoreApplication::translate("LegacyConversion", "Conversion failed"), result.reason, QCoreApplication::translate("LegacyConversion", "OK"));
        return result;
    };
    QString reason;
    const std::optional<Project> legacy = readLegacy(*legacyPath, &reason);
    if (!legacy)
        return tell(failed(reason));
    const Project project = convertLegacyProject(*legacy);

    const std::optional<QString> newPath =
        panels.saveFile(QCoreApplication::translate("LegacyConversion", "Save the converted project"), convertedFileName(*legacyPath), {projectFilter()});
    if (!newPath)
        return {};
    // Even when the panel had the user agree to replace it, an existing file stays: it may well
    // be the legacy file itself, or another project.
    if (!writeNewFile(project, *newPath, &reason))
        return tell(failed(reason));
    return {LegacyConversionResult::Status::Written, *newPath, QString()};
}

} // namespace quorvel
