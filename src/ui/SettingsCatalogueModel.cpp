#include "ui/SettingsCatalogueModel.h"

#include "speechmodels/SettingsViewController.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace quorvel {

namespace {

QPixmap drawnSymbol(const QString& symbolName)
{
    const int size = 64;
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (symbolName == QLatin1String("checkmark.circle.fill")) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2e, 0x9d, 0x4f));
        p.drawEllipse(QRectF(4, 4, 56, 56));
        QPen tick(Qt::white, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(tick);
        p.drawPolyline(QPolygonF({QPointF(18, 33), QPointF(28, 43), QPointF(46, 22)}));
    } else {
        // A cloud with an arrow pointing down into it.
        QPen line(QColor(0x3a, 0x7b, 0xd5), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(line);
        p.setBrush(Qt::NoBrush);
        QPainterPath cloud;
        cloud.moveTo(16, 44);
        cloud.arcTo(QRectF(4, 24, 24, 20), 90, 180);
        cloud.moveTo(16, 24);
        cloud.arcTo(QRectF(14, 10, 30, 28), 160, -150);
        cloud.arcTo(QRectF(38, 22, 22, 22), 90, -180);
        cloud.lineTo(42, 44);
        p.drawPath(cloud);
        p.drawLine(QPointF(32, 26), QPointF(32, 58));
        p.drawPolyline(QPolygonF({QPointF(24, 50), QPointF(32, 58), QPointF(40, 50)}));
    }
    return pixmap;
}

QString themeName(const QString& symbolName)
{
    return symbolName == QLatin1String("checkmark.circle.fill") ? QStringLiteral("emblem-ok-symbolic")
                                                                : QStringLiteral("folder-download-symbolic");
}

} // namespace

SettingsCatalogueModel::SettingsCatalogueModel(const SettingsViewController& controller, QObject* parent)
    : QAbstractTableModel(parent), m_controller(controller)
{
}

const QStringList& SettingsCatalogueModel::columnIdentifiers()
{
    static const QStringList ids{QStringLiteral("namecell"), QStringLiteral("sizecell"), QStringLiteral("downcell")};
    return ids;
}

QIcon SettingsCatalogueModel::symbolIcon(const QString& symbolName)
{
    static QHash<QString, QIcon> cache;
    auto it = cache.find(symbolName);
    if (it == cache.end())
        it = cache.insert(symbolName, QIcon::fromTheme(themeName(symbolName), QIcon(drawnSymbol(symbolName))));
    return *it;
}

int SettingsCatalogueModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_controller.numberOfRows();
}

int SettingsCatalogueModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columnIdentifiers().size());
}

QVariant SettingsCatalogueModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const QString column = columnIdentifiers().value(index.column());
    const QVariant value = m_controller.objectValue(column, index.row());
    if (column == QLatin1String("downcell")) {
        switch (role) {
        case Qt::DecorationRole: return symbolIcon(value.toString());
        case Qt::UserRole: return value;
        case Qt::ToolTipRole:
            return value.toString() == QLatin1String("checkmark.circle.fill") ? tr("Downloaded")
                                                                              : tr("Double-click to download");
        default: return {};
        }
    }
    if (role == Qt::DisplayRole || role == Qt::UserRole)
        return value;
    if (role == Qt::TextAlignmentRole && column == QLatin1String("sizecell"))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant SettingsCatalogueModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case 0: return tr("Model");
    case 1: return tr("Size");
    default: return QString();
    }
}

void SettingsCatalogueModel::reload()
{
    beginResetModel();
    endResetModel();
}

} // namespace quorvel
