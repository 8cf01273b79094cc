#include "workspace/ExportController.h"

#include "export/ExportProgress.h"
#include "export/ExportedProject.h"
#include "platform/Alerts.h"
#include "platform/FilePanels.h"
#include "platform/Preferences.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QObject>
#include <QThread>

#include <algorithm>
#include <atomic>

namespace quorvel {

namespace {

constexpr ExportOption allOptions[] = {ExportOption::Timecodes, ExportOption::Notes, ExportOption::Tags,
                                       ExportOption::Marks, ExportOption::Speakers};

// The choices of the last export, for the next one. Options are stored as "left out" so that an
// absent key (a first export) includes everything.
const QString formatKey = QStringLiteral("exportFormat");

QString leftOutKey(ExportOption option)
{
    switch (option) {
    case ExportOption::Timecodes: return QStringLiteral("exportWithoutTimecodes");
    case ExportOption::Notes: return QStringLiteral("exportWithoutNotes");
    case ExportOption::Tags: return QStringLiteral("exportWithoutTags");
    case ExportOption::Marks: return QStringLiteral("exportWithoutMarks");
    case ExportOption::Speakers: return QStringLiteral("exportWithoutSpeakers");
    }
    return {};
}

} // namespace

// One export on its way: what the thread writes, and how the dialog learns of its progress and
// stops it. Shared by the controller and the thread.
struct ExportController::Job final : public ExportProgress {
    Project project;
    ExportRequest request;
    QString path;
    std::atomic<bool> cancelled = false;
    std::atomic<int> percent = -1; // last reported, so the dialog gets a hundred updates at most
    std::function<void(double)> report;

    void setProgress(double fraction) override
    {
        const int now = static_cast<int>(fraction * 100);
        if (percent.exchange(now) != now)
            report(fraction);
    }
    bool isCancelled() const override { return cancelled; }
};

ExportController::ExportController(ExportView& view, Project project, QString documentName, Preferences& preferences)
    : m_view(view)
    , m_project(std::move(project))
    , m_documentName(std::move(documentName))
    , m_preferences(preferences)
    , m_context(std::make_unique<QObject>())
{
    const QList<qint64> hidden = m_project.indexesToFilter.value_or(QList<qint64>{});
    m_shownTileCount = ExportScope::shownTiles(m_project.tiles.size(), hidden).tileIndexes->size();
}

ExportController::~ExportController()
{
    if (m_job)
        m_job->cancelled = true;
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

void ExportController::viewDidLoad()
{
    QStringList formats;
    for (ExportFormat format : allExportFormats)
        formats << tr("%1 (.%2)").arg(exportFormatTitle(format), exportFormatExtension(format));
    m_view.setFormatTitles(formats);
    const std::optional<ExportFormat> remembered = exportFormatNamed(m_preferences.string(formatKey).value_or(QString()));
    const auto found = std::ranges::find(allExportFormats, remembered.value_or(ExportFormat::Docx));
    m_view.selectFormat(static_cast<int>(found - std::ranges::begin(allExportFormats)));
    for (ExportOption option : allOptions)
        m_view.setOptionChecked(option, !m_preferences.boolean(leftOutKey(option)));

    QStringList interviews;
    int current = 0;
    for (const Interview& interview : m_project.interviews) {
        if (m_currentInterview && interview.id == *m_currentInterview)
            current = static_cast<int>(interviews.size());
        interviews << interview.name;
    }
    m_view.setInterviewTitles(interviews);
    m_view.selectInterview(interviews.isEmpty() ? -1 : current);
    m_view.setScopeEnabled(ExportView::Scope::Interview, !interviews.isEmpty());

    // A filter that hides tiles is what the researcher set up to export them.
    const bool filtered = m_shownTileCount < m_project.tiles.size();
    m_view.setShownTilesTitle(tr("The %n tile(s) shown in the window", nullptr, int(m_shownTileCount)));
    m_view.setScopeEnabled(ExportView::Scope::ShownTiles, m_shownTileCount > 0);
    m_view.selectScope(filtered && m_shownTileCount > 0 ? ExportView::Scope::ShownTiles : ExportView::Scope::Project);
    m_view.setRunning(false);
    choicesChanged();
}

ExportFormat ExportController::selectedFormat() const
{
    const int index = m_view.selectedFormat();
    if (index < 0 || index >= static_cast<int>(std::size(allExportFormats)))
        return ExportFormat::Docx;
    return allExportFormats[index];
}

ExportScope ExportController::selectedScope() const
{
    switch (m_view.selectedScope()) {
    case ExportView::Scope::Project:
        break;
    case ExportView::Scope::Interview: {
        const int index = m_view.selectedInterview();
        if (index >= 0 && index < m_project.interviews.size())
            return ExportScope::interview(m_project.interviews.at(index).id);
        break;
    }
    case ExportView::Scope::ShownTiles:
        return ExportScope::shownTiles(m_project.tiles.size(), m_project.indexesToFilter.value_or(QList<qint64>{}));
    }
    return ExportScope::wholeProject();
}

ExportRequest ExportController::request() const
{
    ExportRequest request{.format = selectedFormat(), .scope = selectedScope()};
    request.options.timecodes = m_view.isOptionChecked(ExportOption::Timecodes);
    request.options.notes = m_view.isOptionChecked(ExportOption::Notes);
    request.options.tags = m_view.isOptionChecked(ExportOption::Tags);
    request.options.marks = m_view.isOptionChecked(ExportOption::Marks);
    request.options.speakers = m_view.isOptionChecked(ExportOption::Speakers);
    return request;
}

QString ExportController::suggestedFileName() const
{
    const ExportRequest r = request();
    QString name = m_documentName;
    if (r.scope.interviewId) {
        if (const Interview* interview = m_project.interviewWithId(*r.scope.interviewId))
            name = interview->name;
    }
    return exportFileName(name, r.format);
}

void ExportController::choicesChanged()
{
    if (m_job)
        return;
    const ExportRequest r = request();
    for (ExportOption option : allOptions)
        m_view.setOptionEnabled(option, exportFormatSupports(r.format, option));
    const ExportedProject exported = gatherExport(m_project, r.scope);
    const qsizetype interviews = exported.interviews.size();
    const qsizetype tiles = exported.tileCount();
    if (interviews == 0) {
        m_view.setSummary(tr("There is nothing to export."));
        m_view.setExportEnabled(false);
    } else if (exportFormatIsSubtitles(r.format) && interviews > 1) {
        m_view.setSummary(tr("Subtitles hold one interview: choose one, or filter the tiles of one "
                             "interview in the window."));
        m_view.setExportEnabled(false);
    } else {
        m_view.setSummary(interviews == 1 ? tr("%n tile(s).", nullptr, int(tiles))
                                          : tr("%1 of %2.").arg(tr("%n tile(s)", nullptr, int(tiles)),
                                                                tr("%n interview(s)", nullptr, int(interviews))));
        m_view.setExportEnabled(true);
    }
}

void ExportController::exportAction()
{
    if (m_job)
        return;
    const ExportRequest r = request();
    const std::optional<QString> chosen = FilePanels::current().saveFile(
        tr("Export"), suggestedFileName(), {exportFormatNameFilter(r.format)});
    if (!chosen || chosen->isEmpty())
        return;
    QString path = *chosen;
    if (exportFormatOfPath(path) != r.format)
        path += QLatin1Char('.') + exportFormatExtension(r.format);

    auto job = std::make_shared<Job>();
    job->project = m_project;
    job->request = r;
    job->path = path;
    QObject* context = m_context.get();
    std::weak_ptr<Job> weak = job;
    job->report = [this, context, weak](double value) {
        QMetaObject::invokeMethod(
            context, [this, weak, value] {
                if (std::shared_ptr<Job> j = weak.lock())
                    jobProgress(j, value);
            },
            Qt::QueuedConnection);
    };
    m_job = job;
    m_view.setRunning(true);
    m_view.setProgressValue(0);
    // Started from the event loop: the dialog shows its progress bar first, and a Cancel pressed
    // before the thread runs is honoured by the writer's first check.
    QMetaObject::invokeMethod(context, [this, job] { startJob(job); }, Qt::QueuedConnection);
}

void ExportController::startJob(const std::shared_ptr<Job>& job)
{
    QObject* context = m_context.get();
    m_thread = QThread::create([this, context, job] {
        const ExportResult result = exportProject(job->project, job->request, job->path, job.get());
        QMetaObject::invokeMethod(context, [this, job, result] { jobFinished(job, result); }, Qt::QueuedConnection);
    });
    m_thread->setObjectName(QStringLiteral("export"));
    m_thread->start();
}

void ExportController::jobProgress(const std::shared_ptr<Job>& job, double value)
{
    if (job == m_job)
        m_view.setProgressValue(value);
}

void ExportController::jobFinished(const std::shared_ptr<Job>& job, const ExportResult& result)
{
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
    }
    if (job != m_job)
        return;
    m_job.reset();
    m_view.setRunning(false);
    if (result.ok()) {
        remember();
        if (m_completion)
            m_completion(job->path);
        m_view.closeDialog();
        return;
    }
    m_view.setProgressValue(0);
    choicesChanged();
    if (!result.cancelled)
        Alerts::current().showAlert(tr("The export could not be written."), result.error);
}

void ExportController::cancelAction()
{
    if (m_job) {
        m_job->cancelled = true;
        return;
    }
    m_view.closeDialog();
}

void ExportController::remember() const
{
    m_preferences.setString(formatKey, exportFormatExtension(selectedFormat()));
    for (ExportOption option : allOptions)
        m_preferences.setBoolean(leftOutKey(option), !m_view.isOptionChecked(option));
}

} // namespace quorvel
