#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

namespace quorvel {

class DocumentController;
class WidgetAlerts;
class QtClipboard;
class DialogFilePanels;
class GladiaClient;

// What the application does when it starts and ends.
class AppDelegate : public QObject {
    Q_OBJECT
public:
    explicit AppDelegate(QObject* parent = nullptr);
    ~AppDelegate() override;

    // Installs the document controller, the desktop's alerts, clipboard and panels, and the
    // player's audio backend (unless one is set already).
    void applicationWillFinishLaunching();
    // Opens the documents (recovered ones, the given files, else an untitled one), then gives
    // the process its HTTP client with the cloud services' time-outs.
    void applicationDidFinishLaunching(const QStringList& files = {});
    void applicationWillTerminate() {}
    static bool applicationSupportsSecureRestorableState() { return true; }
    // Asks the application to end and answers true: closing the last window quits.
    bool applicationShouldTerminateAfterLastWindowClosed();

    DocumentController* documentController() const { return m_controller.get(); }

private:
    // What killed saves and exports left in the folders the application writes into.
    void removeLeftovers();

    std::unique_ptr<DocumentController> m_controller;
    std::unique_ptr<WidgetAlerts> m_alerts;
    std::unique_ptr<QtClipboard> m_clipboard;
    std::unique_ptr<DialogFilePanels> m_panels;
    std::unique_ptr<GladiaClient> m_gladia;
};

} // namespace quorvel
