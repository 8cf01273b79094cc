#pragma once

#include "platform/Preferences.h"
#include "platform/SecretStore.h"
#include "speechmodels/BinModels.h"
#include "speechmodels/BinModelsDown.h"
#include "speechmodels/DownloaderDelegate.h"
#include "speechmodels/ModelCatalogue.h"
#include "speechmodels/SettingsView.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace quorvel {

class Downloader;

// The settings screen: language, local model, model downloads, skip intervals, copy options
// and the Gladia key. The only writer of the preferences; every value is stored the moment its
// control changes. Lives on the main thread; download reports from the downloader's thread are
// moved there before they touch the view.
class SettingsViewController final : public DownloaderDelegate {
    Q_DECLARE_TR_FUNCTIONS(SettingsViewController)

public:
    using CatalogueSource = std::function<ModelCatalogueResult()>;

    explicit SettingsViewController(SettingsView& view, Preferences& defaults = Preferences::standard(),
                                    SecretStore& secrets = SecretStore::standard());
    ~SettingsViewController() override;

    // Where the catalogue comes from; by default the hub named by the preferences, with the
    // bounded wait of fetchModelCatalogueFrom.
    void setCatalogueSource(CatalogueSource source) { m_catalogueSource = std::move(source); }
    void setModelsFolder(const QString& folder) { m_modelsFolder = folder; }

    void viewDidLoad();

    // Actions of the controls.
    void changeLang(const QString& selectedTitle);
    void changeInterfaceLanguage(int index); // 0 system, 1 English, 2 French
    void changeModel(const QString& selectedTitle);
    void changePlayerBWFW(int tag, const QString& selectedTitle);
    void exportOptions(int tag, bool ticked);
    void gladIAKeyAction(const QString& text);
    void openFolder();
    void doubleClickOnResultRow(int row);
    // Fetches the catalogue again after a failure (the Retry button), blocking like the load.
    void retryCatalogue();

    // The catalogue table: columns "namecell", "sizecell", "downcell" (a symbol name).
    int numberOfRows() const { return static_cast<int>(m_binModels.size()); }
    QVariant objectValue(const QString& column, int row) const;

    const QList<BinModels>& binModels() const { return m_binModels; }
    const QList<BinModelsDown>& binModelsDown() const { return m_binModelsDown; }
    Downloader* downloader() const { return m_downloader.get(); }

    static const QStringList& skipIntervals(); // the seconds both skip pop-ups offer

    // DownloaderDelegate
    void downloadStarted(Downloader& downloader, const DownloadTaskPtr& task) override;
    void downloadCanceled(Downloader& downloader, const DownloadTaskPtr& task) override;
    void downloadFinished(Downloader& downloader, const DownloadTaskPtr& task) override;
    void downloadProgressChanged(Downloader& downloader, const DownloadTaskPtr& task) override;
    void downloadError(Downloader& downloader, const DownloadTaskPtr& task, const DownloadError& error) override;

private:
    template<typename Work> void onMainThread(Work work);
    void fillModelPop();
    void fetchCatalogue();
    void completeModelDownload(const DownloadTaskPtr& task);

    SettingsView& m_view;
    Preferences& m_defaults;
    SecretStore& m_secrets;
    CatalogueSource m_catalogueSource;
    QString m_modelsFolder;
    QList<BinModels> m_binModels;
    QList<BinModelsDown> m_binModelsDown;
    std::unique_ptr<Downloader> m_downloader;
    // Queued reactions target this object, so they are dropped once the controller is gone.
    QObject m_mainThread;
};

} // namespace quorvel
