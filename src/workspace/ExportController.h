#pragma once

#include <QCoreApplication>

#include "document/Project.h"
#include "export/Exporter.h"
#include "workspace/ExportView.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QObject;
class QThread;

namespace quorvel {

class Preferences;

// The export dialog: the researcher picks a format, what to export (the project, one interview,
// or the tiles the document window shows) and what to include; the save panel suggests
// "<document name>.<ext>" ("<interview name>.<ext>" for one interview); the export runs on a
// thread of its own with a progress bar and can be cancelled. Choices of format and options are
// remembered for the next export.
//
// The project is a snapshot taken when the dialog opens: its filter (indexesToFilter) is the
// one the window shows. Main thread only.
class ExportController final {
    Q_DECLARE_TR_FUNCTIONS(ExportController)

public:
    ExportController(ExportView& view, Project project, QString documentName, Preferences& preferences);
    ~ExportController(); // cancels a running export and waits for its thread
    ExportController(const ExportController&) = delete;
    ExportController& operator=(const ExportController&) = delete;

    // The interview the one-interview choice starts on (the window's selection).
    void setCurrentInterview(std::optional<qint64> id) { m_currentInterview = id; }
    // Called once an export is written, with its path.
    void setCompletion(std::function<void(const QString&)> completion) { m_completion = std::move(completion); }

    // Actions.
    void viewDidLoad();
    void choicesChanged(); // format, scope, interview or an option
    void exportAction();   // asks for the file, then runs the export
    void cancelAction();   // stops a running export, or closes the dialog

    bool isRunning() const { return m_job != nullptr; }
    ExportRequest request() const;
    // "<document name>.<ext>", or "<interview name>.<ext>" for one interview.
    QString suggestedFileName() const;

private:
    struct Job;
    ExportFormat selectedFormat() const;
    ExportScope selectedScope() const;
    void startJob(const std::shared_ptr<Job>& job);
    void jobProgress(const std::shared_ptr<Job>& job, double value);
    void jobFinished(const std::shared_ptr<Job>& job, const ExportResult& result);
    void remember() const;

    ExportView& m_view;
    const Project m_project;
    const QString m_documentName;
    Preferences& m_preferences;
    std::optional<qint64> m_currentInterview;
    std::function<void(const QString&)> m_completion;
    qsizetype m_shownTileCount = 0;
    std::shared_ptr<Job> m_job;
    QThread* m_thread = nullptr;
    // Target of the blocks posted back from the export's thread: they die with the controller.
    std::unique_ptr<QObject> m_context;
};

} // namespace quorvel
