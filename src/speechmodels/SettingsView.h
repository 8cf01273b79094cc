#pragma once

#include <QString>
#include <QStringList>

namespace quorvel {

// What the settings screen's logic needs from its widgets. Pop-ups are filled with titles and
// selected by title; selecting a title no item has leaves the selection as it is.
class SettingsView {
public:
    virtual ~SettingsView() = default;

    virtual void setActionLabel(const QString& text) = 0;
    virtual void setLanguageItems(const QStringList& titles) = 0; // the transcription language
    virtual void selectLanguage(const QString& title) = 0;
    // The interface's language: "System", "English", "Français", chosen by position; the change
    // applies at the next start, which the window says beside the pop-up.
    virtual void setInterfaceLanguageItems(const QStringList& titles) = 0;
    virtual void selectInterfaceLanguage(int index) = 0;
    virtual void setModelItems(const QStringList& titles) = 0; // replaces every item
    virtual void selectModel(const QString& title) = 0;
    virtual void setSkipItems(const QStringList& titles) = 0;  // both skip pop-ups
    virtual void selectPlayerBW(const QString& title) = 0;
    virtual void selectPlayerFW(const QString& title) = 0;
    virtual void setCopyOption(int tag, bool ticked) = 0;      // tags 0..3: interview, comment, category, notes
    virtual void setGladiaKey(const QString& key) = 0;
    virtual void setProgressHidden(bool hidden) = 0;
    virtual void setProgressValue(double value) = 0;           // 0.0 to 1.0
    virtual void reloadCatalogue() = 0;                        // the table asks the controller again
    // Why the catalogue could not be fetched, shown in place of the table with a way to try
    // again; an empty reason shows the table.
    virtual void setCatalogueError(const QString& reason) = 0;
    // In the system's file viewer; false when no file viewer took the request.
    virtual bool openFolder(const QString& path) = 0;
    virtual bool revealPath(const QString& path) = 0;
};

} // namespace quorvel
