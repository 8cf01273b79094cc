/*
 * Stores a Tile under "tile" in notification user information and reads it back.
 */
#include "transcription/AddTileNotification.h"

namespace quorvel {

QVariantHash addTileUserInfo(const Tile& tile)
{
    return {{QStringLiteral("tile"), QVariant::fromValue(tile)}};
}

std::optional<Tile> tileFromUserInfo(const QVariantHash& userInfo)
{
    const auto it = userInfo.constFind(QStringLiteral("tile"));
    // A missing key or a value of another stored type gives nullopt.
    if (it == userInfo.constEnd() || it->metaType() != QMetaType::fromType<Tile>())
        return std::nullopt;
    return it->value<Tile>();
}

} // namespace quorvel
