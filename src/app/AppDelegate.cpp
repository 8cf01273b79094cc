#include "app/AppDelegate.h"

#include "app/DocumentController.h"
#include "platform/Alerts.h"
#include "platform/Clipboard.h"
#include "platform/FilePanels.h"
#include "platform/HttpClient.h"
#include "platform/LeftoverFiles.h"
#include "platform/Log.h"
#include "transcription/GladiaClient.h"
#include "ui/DialogFilePanels.h"
#include "ui/GstAudioBackend.h"
#include "ui/QtClipboard.h"
#include "ui/WidgetAlerts.h"
#include "workspace/SharedPlayer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSessionManager>
#include <QStandardPaths>
#include <QThreadPool>

namespace quorvel {

AppDelegate::AppDelegate(QObject* parent) : QObject(parent) {}

AppDelegate::~AppDelegate()
{
    m_controller.reset();
    if (CloudTranscriber::installed() == m_gladia.get())
        CloudTranscriber::install(nullptr);
    // The access manager inside must go while the application object still exists.
    replaceSharedHTTPSession(nullptr);
    if (&Alerts::current() == m_alerts.get())
        Alerts::install(nullptr);
    if (&Clipboard::current() == m_clipboard.get())
        Clipboard::install(nullptr);
    if (&FilePanels::current() == m_panels.get())
        FilePanels::install(nullptr);
}

void AppDelegate::applicationWillFinishLaunching()
{
    m_alerts = std::make_unique<WidgetAlerts>();
    m_clipboard = std::make_unique<QtClipboard>();
    m_panels = std::make_unique<DialogFilePanels>();
    Alerts::install(m_alerts.get());
    Clipboard::install(m_clipboard.get());
    FilePanels::install(m_panels.get());
    // The one player of every window plays through GStreamer; a test that runs the application
    // with a backend of its own keeps it.
    if (!SharedPlayer::instance().backend())
        SharedPlayer::instance().setBackend(std::make_shared<GstAudioBackend>());

    m_controller = std::make_unique<DocumentController>();
    // Quitting is the controller's decision, made after the documents are written; Qt's own
    // rule would also count dialogs and quit halfway through a close.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    connect(m_controller.get(), &DocumentController::lastWindowClosed, this,
            [this] { applicationShouldTerminateAfterLastWindowClosed(); });
    connect(m_controller.get(), &DocumentController::shouldTerminate, this,
            [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
    // The desktop session ends: the user may keep a running transcription, which keeps the
    // session going; otherwise it stops and everything is written before the session goes.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        if (!m_controller)
            return;
        const bool mayAsk = manager.allowsInteraction();
        if (!m_controller->commitData(mayAsk))
            manager.cancel();
        if (mayAsk)
            manager.release();
    });
    // Ended some other way (the session manager): write what is unwritten all the same. Nobody
    // can keep the application running any more, so nothing is asked.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        applicationWillTerminate();
        if (m_controller)
            m_controller->terminateWithoutAsking();
    });
}

void AppDelegate::applicationDidFinishLaunching(const QStringList& files)
{
    m_controller->openStartupDocuments(files, [this, files] {
        // Every file given failed to open (each said why): no window would be left to quit from.
        if (!files.isEmpty() && m_controller->documents().isEmpty())
            QCoreApplication::exit(1);
    });
    replaceSharedHTTPSession(std::make_unique<HttpClient>(launchHTTPConfiguration()));
    // Interviews whose model is the cloud service go to Gladia, through the client just configured.
    m_gladia = std::make_unique<GladiaClient>();
    CloudTranscriber::install(m_gladia.get());
    removeLeftovers();
}

void AppDelegate::removeLeftovers()
{
    QStringList folders{QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)};
    for (const QString& project : m_controller->recentDocuments())
        folders << QFileInfo(project).absolutePath();
    folders << leftovers::exportFolders();
    // Off the main thread: a folder on a slow network disk must not hold up the first window.
    QThreadPool::globalInstance()->start([folders] {
        if (const int removed = leftovers::sweep(folders))
            qCInfo(lcApp) << "removed" << removed << "unfinished files that killed saves and exports left";
    });
}

bool AppDelegate::applicationShouldTerminateAfterLastWindowClosed()
{
    if (m_controller)
        m_controller->terminate();
    return true;
}

} // namespace quorvel
