#pragma once

#include "speechmodels/BinModels.h"

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>

#include <optional>
#include <utility>

namespace quorvel {

// The whisper.cpp model repository on the hub is the one whisper.cpp's own
// models/download-ggml-model.sh downloads from; a mirror may name another (preference
// "modelRepository", beside "modelHubBaseURL"). The catalogue reads its file tree at one pinned
// revision.
inline constexpr QLatin1StringView modelCatalogueRevision{"5a10114910a842d38f44a48fdb1e676bf55db8aa"};
// "/<repository>/tree/<revision>", relative to the hub's base address.
QString modelCataloguePath(const QString& repository);
// "/<repository>/resolve": the download links the catalogue keeps start with it.
QString modelResolvePathPrefix(const QString& repository);
// Bound on the blocking page fetch: the settings window waits for it before it shows.
inline constexpr int modelCatalogueTimeoutMs = 10000;

struct ModelCatalogueResult {
    QList<BinModels> models;
    QString error; // empty when the page was fetched and parsed
};

// Reads the catalogue page from the hub named by the standard preferences; empty on any failure
// (one log line says why).
QList<BinModels> fetchModelCatalogue();
// The same from a given hub base address, keeping the reason of a failure for the caller. An
// empty repository is the one of the standard preferences.
ModelCatalogueResult fetchModelCatalogueFrom(const QString& hubBase, const QString& repository = {},
                                             int timeoutMs = modelCatalogueTimeoutMs);

// The anchors of an HTML page as (href, whitespace-collapsed text), in document order; nullopt
// when the text cannot be parsed as HTML.
std::optional<QList<std::pair<QString, QString>>> htmlAnchors(const QByteArray& html);
// The catalogue entries among those anchors: resolve links to .bin and .zip files, sorted by
// display name.
QList<BinModels> catalogueFromAnchors(const QList<std::pair<QString, QString>>& anchors, const QString& hubBase,
                                     const QString& repository);

// "ggml-base" for …/ggml-base.bin, "ggml-base-encoder.mlmodelc" for …/ggml-base-encoder.mlmodelc.zip.
QString modelDisplayName(const BinModels& entry);
// The size text read as decimal megabytes or gigabytes ("1.08 GB LFS" is 1,080,000,000);
// 0 for any other text.
qint64 modelSizeInBytes(const BinModels& entry);
// A size in decimal megabytes only, as model sizes are shown: "77.7 MB", "148 MB", "1,080 MB".
QString formatMegabytes(qint64 bytes, const QLocale& locale);

} // namespace quorvel
