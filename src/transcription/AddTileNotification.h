#pragma once

#include "document/Tile.h"

#include <QMetaType>
#include <QString>
#include <QVariantHash>

#include <optional>

Q_DECLARE_METATYPE(quorvel::Tile)

namespace quorvel {

// Posted once for every segment the speech engine produces, user information {"tile": Tile}.
inline const QString addTileNotificationName = QStringLiteral("AddTile");

QVariantHash addTileUserInfo(const Tile& tile);
// The tile under "tile", when there is one and it is a Tile.
std::optional<Tile> tileFromUserInfo(const QVariantHash& userInfo);

} // namespace quorvel
