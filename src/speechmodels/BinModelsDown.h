#pragma once

#include <QString>
#include <QtGlobal>

namespace quorvel {

// One model file present in the models folder.
struct BinModelsDown {
    QString name; // file name with its extension, e.g. "ggml-base.bin"
    qint64 size = 0;
};

} // namespace quorvel
