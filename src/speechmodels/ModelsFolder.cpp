/*
 * Locates the models folder in the user's documents location and inspects it. listLocalModelsIn
 * returns the regular .bin files with their sizes, smallest first. isModelDownloadedIn tells
 * whether a catalogue entry's file or unpacked folder is already there. The variants without a
 * folder argument use the standard folder, and listLocalModels first makes sure the documents
 * folder exists.
 */
#include "speechmodels/ModelsFolder.h"

#include "platform/Log.h"
#include "speechmodels/ModelCatalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace quorvel {

QString modelsFolderPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/models");
}

QList<BinModelsDown> listLocalModels()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // mkpath creates the documents folder when it is missing and also returns true when it already
    // exists; the models folder itself is not created here.
    if (documents.isEmpty() || !QDir().mkpath(documents)) {
        qCWarning(lcModels).noquote() << "cannot locate the documents folder" << documents;
        return {};
    }
    return listLocalModelsIn(documents + QStringLiteral("/models"));
}

QList<BinModelsDown> listLocalModelsIn(const QString& folder)
{
    const QDir dir(folder);
    if (!dir.exists() || !dir.isReadable()) {
        qCWarning(lcModels).noquote() << "cannot list the models folder" << folder;
        return {};
    }
    const QFileInfoList items =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    QList<BinModelsDown> models;
    for (const QFileInfo& item : items) {
        // The test is case-sensitive: a model is chosen by name + ".bin" later, and on this file
        // system "X.BIN" is not "X.bin".
        if (!item.fileName().endsWith(QLatin1String(".bin")))
            continue;
        // exists() follows links, so an entry that was listed but does not exist is a link whose
        // target is gone; it is logged and skipped.
        if (!item.exists()) {
            qCWarning(lcModels).noquote() << QStringLiteral("Error: %1 cannot be read").arg(item.filePath());
            continue;
        }
        // A folder named like "X.bin" is skipped.
        if (!item.isFile())
            continue;
        models.append(BinModelsDown{item.fileName(), item.size()});
    }
    // stable_sort keeps the unsorted listing's order among equal sizes, e.g. two 148 MB files stay
    // in the order the directory gave them.
    std::stable_sort(models.begin(), models.end(),
                     [](const BinModelsDown& a, const BinModelsDown& b) { return a.size < b.size; });
    return models;
}

bool isModelDownloaded(const BinModels& entry)
{
    return isModelDownloadedIn(entry, modelsFolderPath());
}

bool isModelDownloadedIn(const BinModels& entry, const QString& folder)
{
    // The stem is the link's file name without ".bin" or ".zip", so for an encoder archive it is
    // also the name of the folder the archive unpacks to.
    const QString stem = modelDisplayName(entry);
    // Without this test an entry whose link names no file would match the models folder itself,
    // because base would be just folder + "/".
    if (stem.isEmpty())
        return false;
    const QString base = folder + QLatin1Char('/') + stem;
    // A dangling link is not a model: plain existence follows links.
    return QFileInfo::exists(base + QStringLiteral(".bin")) || QFileInfo::exists(base);
}

} // namespace quorvel
