#pragma once

#include <QString>
#include <QUrl>

namespace quorvel {

// One downloadable catalogue entry, as the model hub's file-tree page lists it.
struct BinModels {
    QUrl link;    // absolute download address (a resolve link)
    QString size; // the link's visible text, e.g. "77.7 MB LFS"; see modelSizeInBytes
};

} // namespace quorvel
