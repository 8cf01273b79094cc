/*
 * Runs the 'models' sub-command. With no words, it fetches the hub's catalogue and prints one
 * table of catalogue entries and one of local models. With 'download NAME', it finds the catalogue
 * entry by its displayed name and starts a Downloader. It then blocks in a local QEventLoop until
 * CliDownloadObserver, the downloader's delegate, records an error or the finish and quits that
 * loop. Finally it completes the download and prints where the model went. The hub address comes
 * from the preferences.
 */
#include "cli/CliCommands.h"
#include "cli/CommandLine.h"

#include "platform/PreferenceKeys.h"
#include "speechmodels/Downloader.h"
#include "speechmodels/ModelCatalogue.h"
#include "speechmodels/ModelDownloads.h"
#include "speechmodels/ModelsFolder.h"

#include <QEventLoop>
#include <QLocale>
#include <QLoggingCategory>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace quorvel::cli {

namespace {

QString modelsUsage()
{
    return QCoreApplication::translate(
        "CliModels",
        "usage: quorvel-cli models\n"
        "       quorvel-cli models download NAME\n\n"
        "Without arguments, lists the models of the model hub's catalogue (name, size, whether\n"
        "it is in the models folder) and the local models. 'download' fetches the catalogue\n"
        "entry with that name into the models folder and unpacks an encoder archive.\n"
        "The hub is the one of the preference \"modelHubBaseURL\".\n");
}

// Failures here carry no command word, so printError prints them as "quorvel-cli: reason" and the
// function returns exitFailure.
int fail(const QString& reason)
{
    printError({}, reason);
    return exitFailure;
}

// Reports on stderr, from the downloader's thread, and ends the caller's loop.
class CliDownloadObserver final : public DownloaderDelegate {
public:
    // m_terminal is fixed at construction: the bar is drawn only when stderr is a terminal, so
    // output redirected to a file gets no carriage returns.
    explicit CliDownloadObserver(QEventLoop& loop) : m_loop(loop), m_terminal(isatty(fileno(stderr)) != 0) {}

    // downloadModel reads both fields once the loop has returned; a set error means the download
    // failed.
    std::optional<DownloadError> error;
    bool finished = false;

    void downloadStarted(Downloader&, const DownloadTaskPtr&) override {}
    void downloadCanceled(Downloader&, const DownloadTaskPtr&) override {}
    void downloadFinished(Downloader&, const DownloadTaskPtr&) override
    {
        finished = true;
        endBar();
        // The quit is queued to the loop's object, so it still takes effect when the download ends
        // before loop.exec() has started.
        QMetaObject::invokeMethod(&m_loop, &QEventLoop::quit, Qt::QueuedConnection);
    }
    void downloadProgressChanged(Downloader&, const DownloadTaskPtr& task) override
    {
        if (!m_terminal)
            return;
        const double progress = task->progress;
        const int percent = static_cast<int>(progress * 100);
        if (percent == m_lastPercent)
            return;
        m_lastPercent = percent;
        const int width = 40;
        // For example, progress 0.37 gives percent 37 and filled 14 (14.8 truncated), so the bar
        // shows 14 '#' and 26 '.'.
        const int filled = static_cast<int>(progress * width);
        std::fprintf(stderr, "\r[%s%s] %3d%%", QByteArray(filled, '#').constData(),
                     QByteArray(width - filled, '.').constData(), percent);
        std::fflush(stderr);
        m_barShown = true;
    }
    void downloadError(Downloader&, const DownloadTaskPtr&, const DownloadError& e) override
    {
        error = e;
        endBar();
        QMetaObject::invokeMethod(&m_loop, &QEventLoop::quit, Qt::QueuedConnection);
    }

private:
    // Ends the bar's line so the next stderr message starts on a fresh line. Clearing m_barShown
    // makes a second call print nothing.
    void endBar()
    {
        if (m_barShown)
            std::fprintf(stderr, "\n");
        m_barShown = false;
    }

    QEventLoop& m_loop;
    bool m_terminal;
    bool m_barShown = false;
    int m_lastPercent = -1;
};

int listModels(const QString& hub)
{
    const ModelCatalogueResult catalogue = fetchModelCatalogueFrom(hub);
    if (!catalogue.error.isEmpty())
        return fail(QCoreApplication::translate("CliModels", "cannot read the model catalogue of %1: %2").arg(hub, catalogue.error));
    const QLocale locale;
    // Columns padded by characters, not bytes: sizes and states are not ASCII in every language.
    QString text = QCoreApplication::translate("CliModels", "Catalogue (%1):").arg(hub) + QLatin1Char('\n');
    // A field width of -36 left-aligns the name in 36 characters and 12 right-aligns the size.
    // Longer values are not cut, so they push the next column along.
    for (const BinModels& entry : catalogue.models) {
        text += QStringLiteral("  %1 %2  %3\n")
                    .arg(modelDisplayName(entry), -36)
                    .arg(formatMegabytes(modelSizeInBytes(entry), locale), 12)
                    .arg(isModelDownloaded(entry) ? QCoreApplication::translate("CliModels", "downloaded")
                                                  : QCoreApplication::translate("CliModels", "not downloaded"));
    }
    const QList<BinModelsDown> local = listLocalModels();
    text += QCoreApplication::translate("CliModels", "Local models (%1):").arg(modelsFolderPath()) + QLatin1Char('\n');
    for (const BinModelsDown& model : local)
        text += QStringLiteral("  %1 %2\n").arg(model.name, -36).arg(formatMegabytes(model.size, locale), 12);
    if (local.isEmpty())
        text += QStringLiteral("  ") + QCoreApplication::translate("CliModels", "(none)") + QLatin1Char('\n');
    print(stdout, text);
    return exitOk;
}

int downloadModel(const QString& hub, const QString& name)
{
    const ModelCatalogueResult catalogue = fetchModelCatalogueFrom(hub);
    if (!catalogue.error.isEmpty())
        return fail(QCoreApplication::translate("CliModels", "cannot read the model catalogue of %1: %2").arg(hub, catalogue.error));
    // The match is exact and case-sensitive on the same display name the listing prints.
    const auto entry = std::find_if(catalogue.models.begin(), catalogue.models.end(),
                                    [&](const BinModels& m) { return modelDisplayName(m) == name; });
    if (entry == catalogue.models.end())
        return fail(
            QCoreApplication::translate("CliModels", "no model named '%1' in the catalogue ('quorvel-cli models' lists them)")
                .arg(name));

    QEventLoop loop;
    CliDownloadObserver observer(loop);
    DownloadTaskPtr task;
    {
        Downloader downloader;
        downloader.setDelegate(&observer);
        task = startModelDownload(downloader, entry->link);
        // A null task means nothing was started, so the loop is never entered and would otherwise
        // wait forever.
        if (!task)
            return fail(QCoreApplication::translate("CliModels", "the catalogue link of '%1' names no file").arg(name));
        loop.exec();
    }
    if (observer.error)
        return fail(QCoreApplication::translate("CliModels", "download of '%1' failed: %2").arg(name, observer.error->toString()));
    QString why;
    // The download is only finished here: why is filled when completing it fails.
    if (!completeModelDownload(*task, &why))
        return fail(QCoreApplication::translate("CliModels", "bad archive for '%1': %2").arg(name, why));
    // A trailing .zip is dropped from the printed path, so '/models/enc.zip' prints as
    // '/models/enc'.
    QString installed = *task->destination;
    if (installed.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive))
        installed.chop(4);
    print(stdout, installed + QLatin1Char('\n'));
    return exitOk;
}

} // namespace

int runModels(const QStringList& args)
{
    CommandLine line("models", modelsUsage());
    // Zero to two positional words are accepted here; which combinations are valid is decided
    // below.
    if (const auto stop = line.parse(args, 0, 2))
        return *stop;
    const QStringList words = line.positional();
    // The command says in one line what went wrong; the library's own diagnostics would repeat it.
    QLoggingCategory::setFilterRules(QStringLiteral("quorvel.models=false"));
    const QString hub = prefs::modelHubBase(Preferences::standard());
    if (words.isEmpty())
        return listModels(hub);
    // 'download' without a name, or any other first word, falls through to the usage alone, with
    // no message.
    if (words.first() == QLatin1String("download") && words.size() == 2)
        return downloadModel(hub, words.at(1));
    return line.usageError();
}

} // namespace quorvel::cli
