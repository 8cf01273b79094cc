#pragma once

#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <memory>

class QMenu;

namespace quorvel {

class Content;
class Document;
class UndoManager;

// The main window of one document, as the document controller sees it: a window that is
// attached to its document, given the document's Content and told the document's name and
// edited state. It owns the File and Edit menus; what a menu command does is the controller's.
// The document window of the workspace derives from this (WorkspaceWindow).
class DocumentWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit DocumentWindow(QWidget* parent = nullptr);
    ~DocumentWindow() override;

    // The window now belongs to the document: its undo manager is the document's.
    virtual void attachToDocument(UndoManager* undoManager) { m_undoManager = undoManager; }
    // The document's Content; the window observes it and hands it the undo manager.
    virtual void setRepresentedObject(std::shared_ptr<Content> content) = 0;
    virtual void setDocument(Document* document) { m_document = document; }

    Document* document() const { return m_document; }
    UndoManager* undoManager() const { return m_undoManager; }

    // Title bar: the document's display name, marked while there are unsaved edits. Called
    // whenever the document's name, edited state or undo stack changes.
    virtual void documentStateChanged(const QString& displayName, bool edited);
    void setRecentDocuments(const QStringList& paths);
    QStringList recentDocuments() const { return m_recent; }

    // Asked before the window closes (unsaved work); false keeps it open.
    void setCloseGuard(std::function<bool()> guard) { m_closeGuard = std::move(guard); }

    // The document's whole project was replaced under the window (merged with another program's
    // version of the file): it shows the project anew.
    virtual void projectReplaced() {}
    // A transcription is running in this window: quitting asks before it stops it.
    virtual bool isTranscribing() const { return false; }
    // The user chose to stop it (to quit): the engine stops, and isTranscribing turns false once
    // the tiles it delivered are in the document. The window closes without asking again.
    virtual void stopTranscription() {}

    // The menu commands, for the window's own use and for tests that drive them.
    QAction* newAction() const { return m_newAction; }
    QAction* openAction() const { return m_openAction; }
    QAction* saveAction() const { return m_saveAction; }
    QAction* saveAsAction() const { return m_saveAsAction; }
    QAction* closeAction() const { return m_closeAction; }
    QAction* quitAction() const { return m_quitAction; }
    QAction* undoAction() const { return m_undoAction; }
    QAction* redoAction() const { return m_redoAction; }
    // Preferences…: one action for the menu and any toolbar, so its shortcut is bound once.
    QAction* settingsAction() const { return m_settingsAction; }
    QMenu* recentMenu() const { return m_recentMenu; }

signals:
    void newRequested();
    void openRequested();
    void openRecentRequested(const QString& path);
    void clearRecentRequested();
    void saveRequested();
    void saveAsRequested();
    void quitRequested();
    // The window accepted its close; the controller lets the document go.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Undo (or redo) was asked for and ran; the window refreshes what observers were not told.
    virtual void didUndo() {}
    virtual void didRedo() { didUndo(); }

private:
    void rebuildRecentMenu();
    // Enabled state and texts ("Undo tags") of the two commands.
    void updateUndoActions();

    Document* m_document = nullptr;
    UndoManager* m_undoManager = nullptr;
    std::function<bool()> m_closeGuard;
    QStringList m_recent;
    QAction* m_newAction = nullptr;
    QAction* m_openAction = nullptr;
    QAction* m_saveAction = nullptr;
    QAction* m_saveAsAction = nullptr;
    QAction* m_closeAction = nullptr;
    QAction* m_quitAction = nullptr;
    QAction* m_undoAction = nullptr;
    QAction* m_redoAction = nullptr;
    QAction* m_settingsAction = nullptr;
    QMenu* m_recentMenu = nullptr;
};

} // namespace quorvel
