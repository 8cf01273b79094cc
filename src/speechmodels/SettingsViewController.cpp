/*
 * Drives the settings screen through the SettingsView interface and writes each change straight
 * into the preferences. viewDidLoad fills every control, waits on the catalogue fetch and lists
 * the local models before it creates the Downloader with this controller as its delegate. Each
 * delegate report is queued onto m_mainThread before it touches the view. A finished download
 * reloads the table and the model pop-up, unpacks a ZIP, and reloads the table again once that
 * succeeds.
 */
#include "speechmodels/SettingsViewController.h"

#include "document/Language.h"
#include "platform/Alerts.h"
#include "platform/Log.h"
#include "platform/PreferenceKeys.h"
#include "speechmodels/Downloader.h"
#include "speechmodels/ModelCatalogue.h"
#include "speechmodels/ModelDownloads.h"
#include "speechmodels/ModelsFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <iterator>

namespace quorvel {

namespace {

// Maps copy option tags 0 to 3 to their preference keys; any other tag gives nullptr, which
// exportOptions ignores.
const QString* copyKey(int tag)
{
    switch (tag) {
    case 0: return &prefs::checkInterview;
    case 1: return &prefs::checkComment;
    case 2: return &prefs::checkCategory;
    case 3: return &prefs::checkNotes;
    default: return nullptr;
    }
}

// The interface language pop-up's items, by position, as stored.
const QString interfaceLanguageValues[] = {QStringLiteral("system"), QStringLiteral("en"), QStringLiteral("fr")};

// A model's pop-up title is its file name without ".bin".
QString modelTitle(const QString& fileName)
{
    // Expects a name ending in ".bin", as listLocalModels returns and changeModel stores, e.g.
    // "ggml-base.bin" gives "ggml-base".
    return fileName.left(fileName.size() - 4);
}

} // namespace

SettingsViewController::SettingsViewController(SettingsView& view, Preferences& defaults, SecretStore& secrets)
    : m_view(view), m_defaults(defaults), m_secrets(secrets), m_modelsFolder(modelsFolderPath())
{
    // The hub address and repository are read each time the source runs, not at construction, so
    // changed preferences reach a retry.
    m_catalogueSource = [this] {
        return fetchModelCatalogueFrom(prefs::modelHubBase(m_defaults), prefs::modelRepositoryName(m_defaults));
    };
}

SettingsViewController::~SettingsViewController()
{
    // Stops the transfers and every delegate call before the queue target goes.
    m_downloader.reset();
}

const QStringList& SettingsViewController::skipIntervals()
{
    // Kept as text because the skip pop-ups select by title and the preferences hold the same
    // strings.
    static const QStringList values{QStringLiteral("5"),  QStringLiteral("10"), QStringLiteral("15"),
                                    QStringLiteral("30"), QStringLiteral("45"), QStringLiteral("60"),
                                    QStringLiteral("75"), QStringLiteral("90")};
    return values;
}

void SettingsViewController::viewDidLoad()
{
    m_view.setActionLabel(tr("Quorvel - version %1").arg(QCoreApplication::applicationVersion()));

    // Each language by its own name, so that a user who cannot read the current one finds theirs.
    m_view.setInterfaceLanguageItems({tr("System"), QStringLiteral("English"), QStringLiteral("Français")});
    const QString chosen = prefs::interfaceLanguageChoice(m_defaults);
    // A missing or unknown stored value falls back to position 0, System; "fr", for example, is
    // found at index 2.
    const auto* found = std::find(std::begin(interfaceLanguageValues), std::end(interfaceLanguageValues), chosen);
    m_view.selectInterfaceLanguage(found == std::end(interfaceLanguageValues)
                                       ? 0
                                       : int(found - std::begin(interfaceLanguageValues)));

    QStringList languages;
    // The transcription pop-up lists language codes, and the stored code selects among them.
    for (Language language : allLanguages)
        languages << languageCode(language);
    m_view.setLanguageItems(languages);
    m_view.selectLanguage(prefs::languageOrFallback(m_defaults));

    // Blocks until the hub has answered, failed or timed out: the window shows afterwards.
    fetchCatalogue();
    fillModelPop();

    // Created only after the view has been filled, so no delegate report can reach a half-filled
    // view.
    m_downloader = std::make_unique<Downloader>();
    m_downloader->setDelegate(this);

    m_view.setProgressHidden(true);
    m_view.reloadCatalogue();

    if (const std::optional<QString> key = prefs::readGladiaKey(m_defaults, m_secrets))
        m_view.setGladiaKey(*key);

    // A box shows ticked when its stored flag is false; exportOptions writes the inverse back.
    for (int tag = 0; tag < 4; ++tag)
        m_view.setCopyOption(tag, !m_defaults.boolean(*copyKey(tag)));

    m_view.setSkipItems(skipIntervals());
    m_view.selectPlayerBW(prefs::playerBackward(m_defaults));
    m_view.selectPlayerFW(prefs::playerForward(m_defaults));
}

void SettingsViewController::fetchCatalogue()
{
    // Without a source the result has no models and no error, so the table shows with no rows.
    const ModelCatalogueResult result = m_catalogueSource ? m_catalogueSource() : ModelCatalogueResult{};
    m_binModels = result.models;
    // An empty table with no word of why looked like a hub without models.
    m_view.setCatalogueError(result.error);
}

void SettingsViewController::retryCatalogue()
{
    fetchCatalogue();
    m_view.reloadCatalogue();
}

void SettingsViewController::fillModelPop()
{
    // The standard folder goes through listLocalModels, which also makes sure the documents folder
    // exists; a folder set by setModelsFolder is listed directly.
    m_binModelsDown = m_modelsFolder == modelsFolderPath() ? listLocalModels() : listLocalModelsIn(m_modelsFolder);
    QStringList titles;
    for (const BinModelsDown& model : m_binModelsDown)
        titles << modelTitle(model.name);
    m_view.setModelItems(titles);
    // The stored name includes ".bin"; a name with no matching item leaves the selection
    // unchanged.
    if (const std::optional<QString> stored = prefs::modelName(m_defaults))
        m_view.selectModel(modelTitle(*stored));
}

void SettingsViewController::changeInterfaceLanguage(int index)
{
    // Index 0 (System) and any index out of range remove the key instead of storing "system";
    // index 2, for example, stores "fr".
    if (index <= 0 || index >= int(std::size(interfaceLanguageValues)))
        m_defaults.remove(prefs::interfaceLanguage);
    else
        m_defaults.setString(prefs::interfaceLanguage, interfaceLanguageValues[index]);
}

void SettingsViewController::changeLang(const QString& selectedTitle)
{
    m_defaults.setString(prefs::language, selectedTitle);
}

void SettingsViewController::changeModel(const QString& selectedTitle)
{
    // Stored as a file name: "ggml-base" becomes "ggml-base.bin", which modelTitle turns back into
    // the title.
    m_defaults.setString(prefs::model, selectedTitle + QStringLiteral(".bin"));
}

void SettingsViewController::changePlayerBWFW(int tag, const QString& selectedTitle)
{
    // Tag 0 is the backward pop-up and tag 1 the forward one; any other tag stores nothing.
    if (tag == 0)
        m_defaults.setString(prefs::playerBW, selectedTitle);
    else if (tag == 1)
        m_defaults.setString(prefs::playerFW, selectedTitle);
}

void SettingsViewController::exportOptions(int tag, bool ticked)
{
    // Stored inverted: a ticked box includes the field and reads as false, like a fresh install.
    if (const QString* key = copyKey(tag))
        m_defaults.setBoolean(*key, !ticked);
}

void SettingsViewController::gladIAKeyAction(const QString& text)
{
    // A failure to store is only logged.
    if (!prefs::writeGladiaKey(m_defaults, m_secrets, text))
        qCWarning(lcModels) << "the Gladia key could not be stored";
}

void SettingsViewController::openFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !QDir().mkpath(documents)) {
        qCWarning(lcModels).noquote() << "cannot locate the documents folder" << documents;
        return;
    }
    // An existing folder is opened; otherwise the path is handed to revealPath, since the folder
    // only exists after the first download.
    const bool shown = QFileInfo(m_modelsFolder).isDir() ? m_view.openFolder(m_modelsFolder)
                                                          : m_view.revealPath(m_modelsFolder);
    // Without a file manager the button did nothing at all; say so and where the folder is.
    if (!shown)
        Alerts::current().showAlert(tr("The models folder could not be opened"),
                                    tr("No file manager answered. The models folder is %1")
                                        .arg(QDir::toNativeSeparators(m_modelsFolder)));
}

// Does nothing until viewDidLoad has created the downloader. The returned task is not kept:
// progress and completion come back through the delegate calls.
void SettingsViewController::doubleClickOnResultRow(int row)
{
    qCInfo(lcModels).noquote() << QStringLiteral("doubleClickOnResultRow %1").arg(row);
    // A double click on the header or below the last row names no entry.
    if (row < 0 || row >= m_binModels.size() || !m_downloader)
        return;
    // Downloaded again even when present: the user may want a fresh copy.
    startModelDownloadInto(*m_downloader, m_binModels.at(row).link, m_modelsFolder);
}

QVariant SettingsViewController::objectValue(const QString& column, int row) const
{
    // Rows outside the catalogue and unknown columns give an empty QVariant.
    if (row < 0 || row >= m_binModels.size())
        return {};
    const BinModels& entry = m_binModels.at(row);
    if (column == QLatin1String("namecell"))
        return modelDisplayName(entry);
    // Formatted with the default locale, which supplies the digit grouping, as in "1,080 MB".
    if (column == QLatin1String("sizecell"))
        return formatMegabytes(modelSizeInBytes(entry), QLocale());
    // Checked against the disk for every cell, so a finished download shows at the next reload.
    if (column == QLatin1String("downcell"))
        return isModelDownloadedIn(entry, m_modelsFolder) ? QStringLiteral("checkmark.circle.fill")
                                                          : QStringLiteral("icloud.and.arrow.down");
    return {};
}

template<typename Work> void SettingsViewController::onMainThread(Work work)
{
    // Queued even when already on the main thread, so the work always runs later from the event
    // loop and never inside the downloader's call.
    QMetaObject::invokeMethod(&m_mainThread, std::move(work), Qt::QueuedConnection);
}

void SettingsViewController::downloadStarted(Downloader&, const DownloadTaskPtr&)
{
    qCInfo(lcModels) << "downloadStarted";
    // The value is reset before the bar is shown, so it does not start at the previous download's
    // value.
    onMainThread([this] {
        m_view.setProgressValue(0);
        m_view.setProgressHidden(false);
    });
}

void SettingsViewController::downloadCanceled(Downloader&, const DownloadTaskPtr&)
{
    qCInfo(lcModels) << "downloadCanceled";
    onMainThread([this] { m_view.setProgressHidden(true); });
}

void SettingsViewController::downloadFinished(Downloader&, const DownloadTaskPtr& task)
{
    qCInfo(lcModels) << "downloadFinished";
    // The shared task pointer is captured by value, which keeps the task alive until the queued
    // work runs.
    onMainThread([this, task] { completeModelDownload(task); });
}

void SettingsViewController::downloadProgressChanged(Downloader&, const DownloadTaskPtr& task)
{
    // Read on the calling thread; only the number is carried over to the main thread.
    const double progress = task->progress;
    qCInfo(lcModels) << "downloadProgressChanged" << progress;
    onMainThread([this, progress] { m_view.setProgressValue(progress); });
}

void SettingsViewController::downloadError(Downloader&, const DownloadTaskPtr&, const DownloadError& error)
{
    // Only logged; the progress bar is not touched here.
    qCWarning(lcModels).noquote() << "downloadError" << error.toString();
}

void SettingsViewController::completeModelDownload(const DownloadTaskPtr& task)
{
    // The table and pop-up are refreshed before unpacking, so a plain .bin shows at once; an
    // unpacked ZIP's folder shows only at the second reload.
    m_view.reloadCatalogue();
    m_view.setProgressHidden(true);
    fillModelPop();
    if (!quorvel::completeModelDownload(*task))
        return;
    // The unpacked encoder folder turns its row's symbol into the check mark.
    m_view.reloadCatalogue();
}

} // namespace quorvel
