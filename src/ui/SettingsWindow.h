#pragma once

#include "platform/Preferences.h"
#include "platform/SecretStore.h"
#include "speechmodels/SettingsView.h"

#include <QSize>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTableView;

namespace quorvel {

class SettingsCatalogueModel;
class SettingsViewController;

// The settings window: a thin Qt view over SettingsViewController. Every control stores its
// value the moment it changes; there is no OK button.
class SettingsWindow final : public QWidget, public SettingsView {
    Q_OBJECT

public:
    explicit SettingsWindow(QWidget* parent = nullptr, Preferences& defaults = Preferences::standard(),
                            SecretStore& secrets = SecretStore::standard());
    ~SettingsWindow() override;

    // Fills every control; blocks while the model hub answers (bounded), as the window should
    // show the catalogue it fetched.
    void load();

    SettingsViewController& controller() { return *m_controller; }
    // How folders are shown in the system's file viewer (false: nothing could show it); tests
    // replace it.
    void setUrlOpener(std::function<bool(const QUrl&)> opener) { m_urlOpener = std::move(opener); }
    // What the window asks for; showSettingsWindow shrinks it to fit a smaller screen.
    static constexpr QSize preferredSize{560, 660};

    // SettingsView
    void setActionLabel(const QString& text) override;
    void setLanguageItems(const QStringList& titles) override;
    void selectLanguage(const QString& title) override;
    void setInterfaceLanguageItems(const QStringList& titles) override;
    void selectInterfaceLanguage(int index) override;
    void setModelItems(const QStringList& titles) override;
    void selectModel(const QString& title) override;
    void setSkipItems(const QStringList& titles) override;
    void selectPlayerBW(const QString& title) override;
    void selectPlayerFW(const QString& title) override;
    void setCopyOption(int tag, bool ticked) override;
    void setGladiaKey(const QString& key) override;
    void setProgressHidden(bool hidden) override;
    void setProgressValue(double value) override;
    void reloadCatalogue() override;
    void setCatalogueError(const QString& reason) override;
    bool openFolder(const QString& path) override;
    bool revealPath(const QString& path) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();

    std::unique_ptr<SettingsViewController> m_controller;
    SettingsCatalogueModel* m_catalogue = nullptr;
    std::function<bool(const QUrl&)> m_urlOpener;
    QString m_shownKey;

    QComboBox* m_langPop = nullptr;
    QComboBox* m_interfacePop = nullptr;
    QComboBox* m_modelPop = nullptr;
    QComboBox* m_playerBW = nullptr;
    QComboBox* m_playerFW = nullptr;
    QCheckBox* m_checks[4] = {};
    QLineEdit* m_gladIA = nullptr;
    QTableView* m_tableView = nullptr;
    QStackedWidget* m_catalogueStack = nullptr;
    QLabel* m_catalogueError = nullptr;
    QPushButton* m_retry = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_openFolder = nullptr;
    QLabel* m_actionLabel = nullptr;
};

// Opens the settings window, or raises it when it is open already. The window needs no
// document; it deletes itself when closed.
SettingsWindow* showSettingsWindow(QWidget* parent = nullptr);

// A "Preferences…" menu action with the platform's Preferences shortcut (and Ctrl+, where the
// platform defines none) that opens the settings window.
QAction* makeSettingsAction(QWidget* parent);

} // namespace quorvel
