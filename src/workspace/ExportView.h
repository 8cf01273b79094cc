#pragma once

#include "export/ExportOptions.h"

#include <QString>
#include <QStringList>

namespace quorvel {

// What the export dialog's logic needs from its widgets. Pop-ups are filled with titles and
// selected by index; a freshly filled pop-up has its first item selected.
class ExportView {
public:
    // What is exported: the whole project, the interview of the interview pop-up, or the tiles
    // the document window shows.
    enum class Scope { Project, Interview, ShownTiles };

    virtual ~ExportView() = default;

    virtual void setFormatTitles(const QStringList& titles) = 0;
    virtual void selectFormat(int index) = 0;
    virtual int selectedFormat() const = 0;

    virtual void selectScope(Scope scope) = 0;
    virtual Scope selectedScope() const = 0;
    virtual void setScopeEnabled(Scope scope, bool enabled) = 0;
    virtual void setShownTilesTitle(const QString& title) = 0; // says how many tiles the window shows
    virtual void setInterviewTitles(const QStringList& titles) = 0;
    virtual void selectInterview(int index) = 0;
    virtual int selectedInterview() const = 0; // -1 when the pop-up is empty

    // An option the format cannot honour is shown disabled, its check kept for the next format.
    virtual void setOptionEnabled(ExportOption option, bool enabled) = 0;
    virtual void setOptionChecked(ExportOption option, bool checked) = 0;
    virtual bool isOptionChecked(ExportOption option) const = 0;

    // What the export will hold, or why it cannot run.
    virtual void setSummary(const QString& text) = 0;
    virtual void setExportEnabled(bool enabled) = 0;
    // While an export runs: the choices are frozen, the progress bar shows, and the dialog's
    // cancel button stops the export instead of closing the dialog.
    virtual void setRunning(bool running) = 0;
    virtual void setProgressValue(double value) = 0; // 0.0 to 1.0

    // Closes the dialog for good. Never leads back into the controller's own cancel action.
    virtual void closeDialog() = 0;
};

} // namespace quorvel
