#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <QStringList>

namespace quorvel {

class SettingsViewController;

// The catalogue table of the settings window, a thin model over the controller's data source.
// Columns "namecell", "sizecell" and "downcell"; the last shows a symbol (its name under
// Qt::UserRole), drawn here where the desktop theme has no matching icon.
class SettingsCatalogueModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit SettingsCatalogueModel(const SettingsViewController& controller, QObject* parent = nullptr);

    static const QStringList& columnIdentifiers();
    static QIcon symbolIcon(const QString& symbolName);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void reload();

private:
    const SettingsViewController& m_controller;
};

} // namespace quorvel
