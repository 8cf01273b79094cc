#include "transcription/TranscribeController.h"

#include "document/Content.h"
#include "document/Language.h"
#include "document/Project.h"
#include "platform/Alerts.h"
#include "platform/FilePanels.h"
#include "platform/Log.h"
#include "platform/PreferenceKeys.h"
#include "platform/Preferences.h"
#include "platform/RegularFile.h"
#include "platform/TemporaryFiles.h"
#include "speechmodels/ModelsFolder.h"
#include "transcription/MediaKinds.h"
#include "transcription/MediaProbe.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QObject>

#include <algorithm>
#include <utility>

namespace quorvel {

namespace {

const QString gladiaTitle = QStringLiteral("GladIA");

// A pop-up title is the model's file name without ".bin" (four characters, whatever they are).
QString modelTitle(const QString& fileName)
{
    return fileName.size() >= 4 ? fileName.left(fileName.size() - 4) : QString();
}

// Deletes a file when the last holder lets go: the normalised audio goes away even when the
// block that should read it is dropped because the dialog no longer exists.
struct FileSweeper {
    QString path;
    FileSweeper() = default;
    FileSweeper(const FileSweeper&) = delete;
    FileSweeper& operator=(const FileSweeper&) = delete;
    ~FileSweeper()
    {
        if (!path.isEmpty())
            QFile::remove(path);
    }
};

} // namespace

TranscribeController::TranscribeController(TranscribeView& view, Content* content, Preferences& defaults)
    : m_view(view), m_content(content), m_defaults(defaults), m_context(std::make_unique<QObject>())
{
}

TranscribeController::~TranscribeController()
{
    if (m_cancel)
        m_cancel->cancel();
}

bool TranscribeController::isLastInterviewPending(const Project& project)
{
    // "None" on either side counts as a value of its own.
    const bool hasInterview = !project.interviews.isEmpty();
    const bool tileHasInterview = !project.tiles.isEmpty() && project.tiles.constLast().interviewId.has_value();
    if (hasInterview != tileHasInterview)
        return true;
    return hasInterview && project.interviews.constLast().id != *project.tiles.constLast().interviewId;
}

QStringList TranscribeController::openPanelFilters()
{
    const QString audio = QStringLiteral("*.m4a *.mp3 *.wav *.aac *.flac *.ogg *.oga *.opus *.wma *.aif *.aiff "
                                         "*.aifc *.caf *.amr");
    const QString movies = QStringLiteral("*.mp4 *.m4v");
    const QString word = QStringLiteral("*.docx");
    return {tr("Audio, MPEG-4 movies and Word documents (%1 %2 %3)").arg(audio, movies, word),
            tr("Audio (%1)").arg(audio), tr("MPEG-4 movies (%1)").arg(movies),
            tr("Word documents (%1)").arg(word)};
}

bool TranscribeController::lastInterviewPending() const
{
    return m_content && m_content->project() && isLastInterviewPending(*m_content->project());
}

void TranscribeController::viewDidLoad()
{
    // Posted so that the dialog is on screen before the open panel runs over it.
    QMetaObject::invokeMethod(m_context.get(), [this] { load(); }, Qt::QueuedConnection);
}

void TranscribeController::load()
{
    if (m_state == State::Closed)
        return;
    fillPopups();
    setControlsEnabled(false);
    if (!m_content || !m_content->project()) {
        qCWarning(lcTranscription) << "new interview: the document has no project";
        return;
    }
    if (lastInterviewPending()) {
        // The document window's bar above the tiles offers both ways out.
        m_view.setActionLabel(
            tr("The last interview has no transcript yet. Transcribe it or remove it from the bar in the document window."));
        return;
    }
    m_state = State::Choosing;
    chooseFile();
}

void TranscribeController::fillPopups()
{
    QStringList models;
    for (const BinModelsDown& model : listLocalModels())
        models << modelTitle(model.name);
    const QStringList localModels = models;
    models << gladiaTitle;
    m_view.setModelItems(models);
    // Only a local model is preselected here; the cloud item gets its turn once the form is
    // filled from the interviews.
    if (const std::optional<QString> preferred = prefs::modelName(m_defaults);
        preferred && localModels.contains(modelTitle(*preferred)))
        m_view.selectModel(modelTitle(*preferred));

    QStringList languages;
    for (Language language : allLanguages)
        languages << languageCode(language);
    m_view.setLanguageItems(languages);
    m_view.selectLanguage(prefs::languageOrFallback(m_defaults));
}

void TranscribeController::setControlsEnabled(bool enabled)
{
    m_view.setTranscribeEnabled(enabled);
    m_view.setLanguagePopHidden(!enabled);
    m_view.setSeparateSpeakersHidden(true); // until the form knows the media has audio
    m_view.setModelPopHidden(!enabled);
    m_view.setDatePickerHidden(!enabled);
    m_view.setFieldsEnabled(enabled);
}

void TranscribeController::chooseFile()
{
    std::optional<QString> chosen;
    if (m_presetFile) {
        chosen = std::exchange(m_presetFile, std::nullopt);
    } else {
        chosen = FilePanels::current().openFile(tr("Choose a file"), openPanelFilters());
        if (m_state == State::Closed)
            return;
    }
    if (!chosen || chosen->isEmpty()) {
        m_state = State::Blocked;
        m_view.setActionLabel(tr("No file chosen."));
        m_view.setChooseEnabled(true);
        return;
    }
    m_view.setChooseEnabled(false);
    m_view.setFileName(QFileInfo(*chosen).fileName());

    const std::optional<qint64> id = m_content->nextInterviewId();
    if (!id) {
        closeDialog();
        return;
    }
    const QFileInfo info(*chosen);
    Interview interview;
    interview.id = *id;
    interview.name = info.completeBaseName();
    interview.comment = QString();
    const QDateTime created = info.birthTime();
    interview.date = created.isValid() ? Date::fromDateTime(created) : Date::now();

    if (isWordDocumentFile(*chosen)) {
        std::optional<QByteArray> bytes = readRegularFile(*chosen);
        if (!bytes) {
            qCWarning(lcTranscription) << "Word Document File Not Found";
            closeDialog();
            return;
        }
        interview.textData = SharedBytes(std::move(*bytes));
        appendInterview(std::move(interview));
        m_view.setTranscribeEnabled(true);
        finishPreparation(true);
        return;
    }
    m_interview = std::move(interview);
    prepareAudio(*chosen);
}

void TranscribeController::chooseAnotherFile()
{
    // Only where no file is on its way and no interview waits for its first tile.
    if (m_state != State::Blocked || !m_content || !m_content->project() || lastInterviewPending())
        return;
    m_state = State::Choosing;
    chooseFile();
}

void TranscribeController::refuseFile(const QString& chosen, const QString& detail)
{
    const QFileInfo info(chosen);
    QString reason;
    if (!info.exists())
        reason = tr("The file is no longer there.");
    else if (info.size() == 0)
        reason = tr("The file is empty.");
    else if (!probeAudioDuration(chosen))
        reason = tr("It holds no sound that can be read: it is not an audio or video file, or it is damaged.");
    else if (!detail.isEmpty())
        reason = tr("Its sound could not be prepared for transcription: %1").arg(detail); // a full disk…
    else
        reason = tr("Its sound could not be prepared for transcription.");
    qCWarning(lcTranscription).noquote() << "new interview: the chosen file gave no audio:" << detail;
    m_interview.reset();
    m_state = State::Blocked;
    m_view.setProgressHidden(true);
    m_view.setActionLabel(tr("Choose another file."));
    m_view.setChooseEnabled(true);
    Alerts::current().showAlert(tr("“%1” cannot be imported").arg(info.fileName()),
                                tr("%1\nChoose another file.").arg(reason), tr("OK"));
}

void TranscribeController::prepareAudio(const QString& chosen)
{
    m_state = State::Preparing;
    m_chosen = chosen;
    m_view.setProgressHidden(false);

    // The user's file is never touched: every FFmpeg run works on a copy.
    const TemporaryFileResult copy = copyToTemporaryFile(chosen, QFileInfo(chosen).suffix());
    if (!copy) {
        // Nothing to prepare: say why (a full disk, a FIFO) instead of running FFmpeg on nothing.
        qCWarning(lcTranscription).noquote() << "new interview: cannot copy the file:" << *copy.error;
        m_interview.reset();
        m_state = State::Blocked;
        m_view.setProgressHidden(true);
        m_view.setActionLabel(tr("The file cannot be copied: %1").arg(*copy.error));
        m_view.setChooseEnabled(true);
        return;
    }
    QString working = copy.path;

    if (isMpeg4MovieFile(chosen)) {
        QString error;
        const auto [ok, audio] = extractAudio(working, &error); // deletes the copy
        if (!ok) {
            QFile::remove(audio); // FFmpeg may leave a partial file behind
            qCWarning(lcTranscription).noquote() << "new interview: no audio extracted:" << error;
            refuseFile(chosen, error);
            return;
        }
        working = audio;
    }

    const std::weak_ptr<int> alive = m_alive;
    m_cancel = std::make_shared<FFmpegCancelToken>();
    // Two channels are measured whatever the user later decides: the measurement rides on the
    // run that mixes them down, and the dialog offers the choice once the audio is ready.
    checkDurationAndNormalise(working, *this, m_context.get(), m_cancel, true,
                              [this, alive](NormalisationResult result) {
        // On the runner's thread: only hand over; the project is touched on the main thread.
        auto normalised = std::make_shared<FileSweeper>();
        normalised->path = result.path;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this, alive, result = std::move(result), normalised] {
                if (alive.lock())
                    normalisationFinished(result);
            },
            Qt::QueuedConnection);
    });
    // Refused for its length: the dialog is closed and nobody will ever look at the file.
    if (m_state == State::Closed)
        QFile::remove(working);
}

void TranscribeController::normalisationFinished(const NormalisationResult& result)
{
    if (m_state != State::Preparing || !m_interview)
        return; // closed meanwhile: nothing joins the project
    m_cancel.reset();
    if (!result.success) {
        refuseFile(m_chosen, result.error);
        return;
    }
    Interview interview = std::move(*m_interview);
    m_interview.reset();
    QString readError;
    std::optional<QByteArray> bytes = readRegularFile(result.path, &readError);
    QFile::remove(result.path);
    if (!bytes) {
        // An interview without audio could never be transcribed and would stay pending.
        refuseFile(m_chosen, readError);
        return;
    }
    interview.audioData = SharedBytes(std::move(*bytes));
    interview.channelLevels = result.channelLevels;
    appendInterview(std::move(interview));
    finishPreparation(true);
}

void TranscribeController::appendInterview(Interview interview)
{
    Project project = *m_content->project();
    project.interviews << std::move(interview);
    m_content->setProject(std::move(project));
    m_appended = true;
}

void TranscribeController::finishPreparation(bool success)
{
    if (!success) {
        closeDialog();
        return;
    }
    m_state = State::Ready;
    setControlsEnabled(true);
    fillFormFromLastInterview();
}

void TranscribeController::fillFormFromLastInterview()
{
    const Project& project = *m_content->project();
    const Interview* last = project.interviews.isEmpty() ? nullptr : &project.interviews.constLast();

    if (!last || !last->audioData) {
        m_view.setModelPopHidden(true);
        m_view.setLanguagePopHidden(true);
        m_view.setSeparateSpeakersHidden(true);
    } else {
        m_view.setModelPopHidden(false);
        m_view.setLanguagePopHidden(false);
        // The model the user used last, even when the settings now name another one.
        const auto withModel = std::find_if(project.interviews.crbegin(), project.interviews.crend(),
                                            [](const Interview& i) { return i.model.has_value(); });
        if (withModel != project.interviews.crend()) {
            qCInfo(lcTranscription).noquote() << "last model" << *withModel->model;
            m_view.selectModel(modelTitle(*withModel->model));
        } else if (const std::optional<QString> preferred = prefs::modelName(m_defaults)) {
            qCInfo(lcTranscription).noquote() << "last model" << *preferred;
            m_view.selectModel(modelTitle(*preferred));
        }
        m_view.selectLanguage(last->language ? languageCode(*last->language) : prefs::languageOrFallback(m_defaults));
        m_view.setSeparateSpeakers(prefs::separateSpeakersInCloud(m_defaults));
        modelChoice(m_view.selectedModel());
    }

    m_view.offerOneVoicePerChannel(last && last->channelLevels);
    m_view.setName(last ? last->name : QString());
    m_view.setDate(last ? last->date.toDateTime() : QDateTime::currentDateTimeUtc());
    m_view.setCategoryItems(m_content->allCategories());
    m_view.setProgressHidden(true);
    m_view.setActionLabel(tr("Ready to import / transcribe…"));
    m_view.setTranscribeEnabled(true);
}

void TranscribeController::modelChoice(const QString& selectedTitle)
{
    // The service finds the language itself, and alone can tell the voices apart.
    m_view.setLanguagePopHidden(selectedTitle == gladiaTitle);
    m_view.setSeparateSpeakersHidden(selectedTitle != gladiaTitle);
}

void TranscribeController::transcribeAction()
{
    if (m_state != State::Ready || !m_content->project() || m_content->project()->interviews.isEmpty())
        return;
    Project project = *m_content->project();
    Interview& last = project.interviews.last();
    const QString name = m_view.name();
    last.name = name;
    m_content->setProject(project);

    const auto sameName = std::count_if(project.interviews.cbegin(), project.interviews.cend(),
                                        [&name](const Interview& i) { return i.name == name; });
    if (sameName > 1) {
        Alerts::current().showAlert(tr("Warning"), tr("An interview with this name already exists…"), tr("OK"));
        return;
    }

    m_view.setModelPopEnabled(false);
    m_view.setTranscribeEnabled(false);
    m_view.setActionLabel(tr("Transcribing…"));
    m_view.setProgressHidden(true);

    last.comment = m_view.comment();
    last.category = m_view.category();
    last.date = Date::fromDateTime(m_view.date());
    // The cloud item becomes "GladIA.bin", the name the transcription job recognises.
    last.model = m_view.selectedModel() + QStringLiteral(".bin");
    last.language = languageFromCode(m_view.selectedLanguage());
    // Unticked: the channels carry no voice of their own, and the levels have no use.
    if (!m_view.oneVoicePerChannel())
        last.channelLevels.reset();
    const bool cloud = last.audioData && m_view.selectedModel() == gladiaTitle;
    m_content->setProject(std::move(project));
    // The cloud client reads the choice when it sends the audio, and the next dialog offers it again.
    if (cloud)
        m_defaults.setBoolean(prefs::gladiaSeparateSpeakers, m_view.separateSpeakers());

    if (m_callback)
        m_callback(m_content);
    closeDialog();
}

void TranscribeController::closeTranscribeWindow()
{
    if (m_state == State::Closed)
        return;
    // Preparing a long recording takes minutes that a stray key or click must not throw away.
    // The question's default keeps preparing: it may come up under the user's typing.
    if (m_state == State::Preparing && m_interview
        && !Alerts::current().confirmAlert(
            tr("Stop preparing “%1”?").arg(m_interview->name),
            tr("Its audio is not ready yet. Stopping leaves the project without this interview."),
            tr("Stop Preparing"), Alerts::DefaultButton::Cancel))
        return;
    // An interview appended here but never confirmed would stay without tiles for good. One that
    // was pending before the dialog opened is not the dialog's to drop: its recording may be all
    // that is left of it, and the window offers to transcribe or remove it, with a question and
    // an undo step.
    if (m_appended && lastInterviewPending() && !m_content->project()->interviews.isEmpty()) {
        Project project = *m_content->project();
        project.interviews.removeLast();
        m_content->setProject(std::move(project));
    }
    closeDialog();
}

void TranscribeController::showNormalisationProgress(qint32, const QString& label)
{
    if (m_state != State::Closed)
        m_view.setActionLabel(label);
}

void TranscribeController::closeDialog()
{
    if (m_state == State::Closed)
        return;
    m_state = State::Closed;
    m_interview.reset();
    // FFmpeg's completion removes its input and its partial output once it has stopped.
    if (m_cancel)
        m_cancel->cancel();
    m_view.closeDialog();
}

} // namespace quorvel
