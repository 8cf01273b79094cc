#pragma once

#include "speechmodels/BinModels.h"
#include "speechmodels/BinModelsDown.h"

#include <QList>
#include <QString>

namespace quorvel {

// "models" inside the user's documents folder. Not created here: the first download does it.
QString modelsFolderPath();

// The ".bin" files of the models folder (file name and size), smallest first; empty when the
// folder cannot be read. Folders such as unpacked encoders are not models.
QList<BinModelsDown> listLocalModels();
QList<BinModelsDown> listLocalModelsIn(const QString& folder);

// True when the entry's file (stem + ".bin") or the folder an encoder archive unpacks to (the
// stem) is in the models folder.
bool isModelDownloaded(const BinModels& entry);
bool isModelDownloadedIn(const BinModels& entry, const QString& folder);

} // namespace quorvel
