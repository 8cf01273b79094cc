#include "cli/CliCommands.h"
#include "cli/CliJournal.h"
#include "cli/CommandLine.h"
#include "cli/Interruption.h"

#include "document/Content.h"
#include "document/Language.h"
#include "document/ProjectFile.h"
#include "document/ProjectLock.h"
#include "platform/Alerts.h"
#include "platform/AtomicWriteFile.h"
#include "platform/ContentLog.h"
#include "platform/HttpClient.h"
#include "platform/PreferenceKeys.h"
#include "platform/Preferences.h"
#include "platform/ReadOnlyFile.h"
#include "platform/RegularFile.h"
#include "platform/TemporaryFiles.h"
#include "transcription/AudioPreparation.h"
#include "transcription/CloudTranscriber.h"
#include "transcription/GladiaClient.h"
#include "transcription/MediaKinds.h"
#include "transcription/ProgressEstimate.h"
#include "transcription/Transcript.h"
#include "transcription/TranscriptDelegate.h"
#include "transcription/WordDocumentReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLoggingCategory>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>
#include <unistd.h>
#include <variant>

// quorvel-cli add: what the new-interview dialog and the document window do together, without
// a window: the media becomes a new interview with its tiles, and the project is saved.
namespace quorvel::cli {

namespace {

QString addUsage()
{
    return QCoreApplication::translate(
        "CliAdd",
        "usage: quorvel-cli add PROJECT MEDIA [--name NAME] [--model FILE.bin] [--language fr|en|es|de|it]\n"
        "                       [--no-channel-speakers] [--separate-speakers]\n"
        "\n"
        "Adds MEDIA (audio, MPEG-4 movie or .docx) to PROJECT as a new interview, transcribes it with\n"
        "the local model FILE.bin of the models folder and saves the project. Model and language\n"
        "default to the application's preferences.\n"
        "\n"
        "With --model GladIA.bin the audio is sent to the Gladia service. The key comes from the\n"
        "environment variable GLADIA_API_KEY when it is set, otherwise from the key saved in the\n"
        "application's settings. --separate-speakers asks the service to tell the voices apart and\n"
        "gives each tile its speaker (the first voice heard is Speaker 1, the next Speaker 2...).\n"
        "\n"
        "A recording with two channels is taken as one voice per channel, as the application's\n"
        "\"One voice per channel\" does: each tile gets the interview's first speaker when the left\n"
        "channel is clearly louder over it, the second when the right one is. --no-channel-speakers\n"
        "turns that off.\n"
        "\n"
        "Unsaved changes the application kept beside PROJECT (PROJECT.journal) are saved with the\n"
        "new interview, and the journal is then removed.\n");
}

// Progress on stderr: one self-overwriting bar on a terminal, plain lines otherwise.
class Progress {
public:
    Progress()
        : m_terminal(isatty(fileno(stderr)) != 0)
    {
    }
    ~Progress() { endLine(); }

    void stage(const QString& text)
    {
        std::lock_guard lock(m_mutex);
        endLineLocked();
        print(stderr, text + QLatin1Char('\n'));
    }
    // percent may exceed 100 in the normalisation's own arithmetic; the bar clamps it. The
    // remark (the time left) follows the percentage.
    void percent(const QString& what, int value, const QString& remark = {})
    {
        std::lock_guard lock(m_mutex);
        const int p = std::clamp(value, 0, 100);
        if (p == m_last && what == m_what && remark == m_remark)
            return;
        m_last = p;
        m_what = what;
        m_remark = remark;
        const QString tail = remark.isEmpty() ? QString() : QStringLiteral(" · ") + remark;
        const QString step = stepName(what);
        const QString percentText = ProgressEstimate::percentText(p);
        if (m_terminal) {
            const int filled = p * 30 / 100;
            // Padded by characters, not bytes, so that French lines keep their columns, and so
            // that a shorter remark wipes out the end of a longer one.
            print(stderr, QLatin1Char('\r') + step.leftJustified(14) + QStringLiteral(" [") + QString(filled, QLatin1Char('#'))
                              + QString(30 - filled, QLatin1Char(' ')) + QStringLiteral("] ") + percentText.rightJustified(4)
                              + tail.leftJustified(28));
            m_open = true;
        } else {
            print(stderr, step + QLatin1Char(' ') + percentText + tail + QLatin1Char('\n'));
        }
        std::fflush(stderr);
    }
    void endLine()
    {
        std::lock_guard lock(m_mutex);
        endLineLocked();
    }

private:
    // The hosts name the step with a fixed key; the line says it in the user's language.
    static QString stepName(const QString& key)
    {
        if (key == QLatin1String("normalising"))
            return QCoreApplication::translate("CliAdd", "normalising");
        if (key == QLatin1String("transcribing"))
            return QCoreApplication::translate("CliAdd", "transcribing");
        return key;
    }
    void endLineLocked()
    {
        if (m_open)
            std::fprintf(stderr, "\n");
        m_open = false;
        m_last = -1;
    }
    std::mutex m_mutex;
    const bool m_terminal;
    bool m_open = false;
    int m_last = -1;
    QString m_what;
    QString m_remark;
};

int fail(const QString& message)
{
    printError(QStringLiteral("add"), message);
    return exitFailure;
}

// What stderr may say of an answer of the cloud service that holds no transcription: the
// service's own error text, when it gave one. The rest of the answer may be what the participant
// said, in a shape the client does not know: only the content category shows it.
QString refusalOfTheService(const QString& answer)
{
    qCInfo(lcContent).noquote() << answer;
    const QJsonValue message = QJsonDocument::fromJson(answer.toUtf8()).object().value(QLatin1String("message"));
    if (message.isString())
        return QCoreApplication::translate("CliAdd", "the service answered: %1").arg(message.toString());
    return QCoreApplication::translate(
        "CliAdd", "the service's answer holds no transcription (QT_LOGGING_RULES=\"quorvel.content*=true\" shows it)");
}

// Alerts have no window here: the message goes to stderr on one line, and the command fails.
class StderrAlerts final : public Alerts {
public:
    QString shown;
    void showAlert(const QString& title, const QString& message, const QString&) override
    {
        const QString said = title == QLatin1String("GLADIA ERROR 03") ? refusalOfTheService(message) : message;
        shown = title + QLatin1Char(' ') + QString(said).replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    bool confirmAlert(const QString&, const QString&, const QString&, DefaultButton) override { return false; }
};

class Host final : public NormalisationHost {
public:
    explicit Host(Progress& progress)
        : m_progress(progress)
    {
    }
    std::optional<qint32> totalTime() const override { return m_totalTime; }
    void setTotalTime(std::optional<qint32> seconds) override { m_totalTime = seconds; }
    void showNormalisationProgress(qint32 percent, const QString&) override
    {
        m_progress.percent(QStringLiteral("normalising"), percent);
    }
    void closeDialog() override { closed = true; }
    bool closed = false;

private:
    Progress& m_progress;
    std::optional<qint32> m_totalTime;
};

class Collector final : public TranscriptDelegate {
public:
    Collector(Progress& progress, QEventLoop& loop)
        : m_progress(progress)
        , m_loop(loop)
    {
    }
    void startTranscript() override
    {
        std::lock_guard lock(m_mutex);
        m_estimate.start();
    }
    void newTile(const Tile& tile, double progress) override
    {
        QString left;
        {
            std::lock_guard lock(m_mutex);
            m_tiles << tile;
            m_estimate.update(progress);
            if (m_estimate.secondsLeft())
                left = ProgressEstimate::remainingText(*m_estimate.secondsLeft());
        }
        m_progress.percent(QStringLiteral("transcribing"), int(progress * 100), left);
    }
    void newSpeakers(const QList<Speaker>& speakers) override
    {
        std::lock_guard lock(m_mutex);
        m_speakers << speakers;
    }
    void finishTranscript() override { end(false); }
    void cancelTranscript() override { end(true); }

    QList<Tile> tiles() const
    {
        std::lock_guard lock(m_mutex);
        return m_tiles;
    }
    QList<Speaker> speakers() const
    {
        std::lock_guard lock(m_mutex);
        return m_speakers;
    }
    bool cancelled() const
    {
        std::lock_guard lock(m_mutex);
        return m_cancelled;
    }

private:
    void end(bool cancelled)
    {
        {
            std::lock_guard lock(m_mutex);
            m_cancelled = cancelled;
        }
        QMetaObject::invokeMethod(&m_loop, [loop = &m_loop] { loop->quit(); }, Qt::QueuedConnection);
    }
    Progress& m_progress;
    QEventLoop& m_loop;
    mutable std::mutex m_mutex;
    QList<Tile> m_tiles;
    QList<Speaker> m_speakers;
    bool m_cancelled = false;
    ProgressEstimate m_estimate;
};

struct PreparedAudio {
    SharedBytes audio;
    std::optional<SharedBytes> channelLevels;
};

// The audio of a media file as the new-interview dialog stores it (a normalised mono m4a, and
// the channels' levels when asked for and there are two), or an error message.
std::variant<PreparedAudio, QString> prepareAudio(const QString& media, Progress& progress,
                                                 const std::shared_ptr<FFmpegCancelToken>& cancel,
                                                 bool measureChannels)
{
    const TemporaryFileResult copy = copyToTemporaryFile(media, QFileInfo(media).suffix());
    if (!copy)
        return QCoreApplication::translate("CliAdd", "cannot copy %1: %2").arg(media, *copy.error);
    QString working = copy.path;
    if (isMpeg4MovieFile(media)) {
        progress.stage(QCoreApplication::translate("CliAdd", "extracting the audio track"));
        QString error;
        const auto [ok, audio] = extractAudio(working, &error, cancel);
        if (!ok) {
            QFile::remove(audio);
            return QCoreApplication::translate("CliAdd", "cannot extract the audio of %1: %2").arg(media, error);
        }
        working = audio;
    }

    StderrAlerts alerts;
    Alerts::install(&alerts);
    Host host(progress);
    QEventLoop loop;
    NormalisationResult outcome;
    bool completed = false;
    checkDurationAndNormalise(working, host, &loop, cancel, measureChannels, [&](NormalisationResult result) {
        QMetaObject::invokeMethod(
            &loop,
            [&, result = std::move(result)] {
                outcome = result;
                completed = true;
                loop.quit();
            },
            Qt::QueuedConnection);
    });
    if (!host.closed)
        loop.exec();
    Alerts::install(nullptr);
    progress.endLine();
    if (host.closed) {
        // The dialog leaves a refused file in the temporary folder for the user; here nobody
        // would ever see it.
        QFile::remove(working);
        return alerts.shown.isEmpty() ? QCoreApplication::translate("CliAdd", "the audio was refused") : alerts.shown;
    }
    if (!completed || !outcome.success)
        return QCoreApplication::translate("CliAdd", "cannot prepare the audio of %1: %2").arg(media, outcome.error);
    const QString normalised = outcome.path;
    // Kept open and its name removed at once: the engine and the save read it where it lies (a
    // long recording is not held in memory beside its samples), and nothing is left behind
    // however the command ends.
    QString error;
    std::shared_ptr<const ReadOnlyFile> file = ReadOnlyFile::open(normalised, &error);
    QFile::remove(normalised);
    if (!file)
        return QCoreApplication::translate("CliAdd", "cannot read the normalised audio: %1").arg(error);
    const qint64 size = file->size();
    return PreparedAudio{SharedBytes(std::move(file), 0, size), outcome.channelLevels};
}

// GLADIA_API_KEY first, so that a script can pass a key without a command-line argument (which
// every user can read in the process list) and without touching the saved one.
std::optional<QString> gladiaKey()
{
    if (qEnvironmentVariableIsSet("GLADIA_API_KEY"))
        return qEnvironmentVariable("GLADIA_API_KEY");
    return prefs::readGladiaKey();
}

} // namespace

int runAdd(const QStringList& args)
{
    CommandLine line("add", addUsage());
    line.addValueOption({QStringLiteral("name")}, QStringLiteral("NAME"));
    line.addValueOption({QStringLiteral("model")}, QStringLiteral("FILE.bin"));
    line.addValueOption({QStringLiteral("language")}, QStringLiteral("CODE"));
    line.addFlag({QStringLiteral("no-channel-speakers")});
    line.addFlag({QStringLiteral("separate-speakers")});
    if (const auto stop = line.parse(args, 2, 2))
        return *stop;
    const std::optional<QString> name = line.value(QStringLiteral("name"));
    const std::optional<QString> model = line.value(QStringLiteral("model"));
    const std::optional<QString> languageCodeArg = line.value(QStringLiteral("language"));
    const QString projectPath = line.positional().at(0);
    const QString media = line.positional().at(1);

    // The layers' diagnostic lines would repeat, each in its own words, the one reason this
    // command prints when it fails. QT_LOGGING_RULES still brings them back.
    QLoggingCategory::setFilterRules(QStringLiteral("quorvel.*.info=false\nquorvel.*.warning=false"));

    Preferences& preferences = Preferences::standard();
    const QString languageText = languageCodeArg.value_or(prefs::languageOrFallback(preferences));
    const std::optional<Language> language = languageFromCode(languageText);
    if (!language)
        return line.usageError(QCoreApplication::translate("CliAdd", "unknown language '%1'").arg(languageText));

    const QFileInfo mediaInfo(media);
    {
        QFile probe;
        QString unreadable;
        if (!openRegularFile(probe, media, &unreadable))
            return fail(QCoreApplication::translate("CliAdd", "cannot read %1: %2").arg(media, unreadable));
    }
    const bool word = isWordDocumentFile(media);

    // Checked before any work, so that nothing is half done when the model is missing.
    std::optional<QString> cloudKey;
    const QString modelName = model.value_or(prefs::modelName(preferences).value_or(QString()));
    if (!word) {
        if (modelName.isEmpty())
            return fail(QCoreApplication::translate("CliAdd", "no model: pass --model FILE.bin or choose one in the application"));
        if (modelName == QStringView(cloudModelName)) {
            cloudKey = gladiaKey();
            if (!cloudKey)
                return fail(QCoreApplication::translate(
                    "CliAdd", "no Gladia key: set GLADIA_API_KEY or enter the key in the application's settings"));
        } else {
            const QString modelPath = QDir(Transcript::modelsFolder()).filePath(modelName);
            if (!QFileInfo(modelPath).isFile())
                return fail(QCoreApplication::translate("CliAdd", "Couldn't load model at %1").arg(modelPath));
        }
    }

    // Held while the command works, so that a window opening the project meanwhile says who
    // is writing it. A window that already has it open is no reason to refuse: it finds the
    // file changed when it next saves and merges this interview with its own changes.
    const QString canonical = QFileInfo(projectPath).canonicalFilePath();
    const ProjectLock::Attempt lock = ProjectLock::take(canonical.isEmpty() ? projectPath : canonical);
    if (lock.owner)
        printError(QStringLiteral("add"),
                   QCoreApplication::translate("CliAdd", "warning: %1 is open in %2, which merges this interview when it saves")
                       .arg(projectPath, lock.owner->describe()));

    ProjectReadResult read = readProjectFile(projectPath);
    if (!read)
        return fail(read.error);
    // Said now, not after a transcription of an hour that could not be kept.
    if (const QString reason = AtomicWriteFile::whyNotWritable(projectPath); !reason.isEmpty())
        return fail(QCoreApplication::translate("CliAdd", "cannot save %1: %2").arg(projectPath, reason));
    // Unsaved changes the application kept beside the project go into what this saves.
    CliJournal journal("add", EditJournal::Mode::Take);
    journal.apply(projectPath, read);
    // The project goes through the same store as in the application; it reaches the file only
    // when everything has worked.
    Content content(std::move(read.project));

    WhisperContext::setEngineLogging(false); // progress, not the engine's diagnostics, goes to stderr
    Progress progress;
    // From here on a signal stops the work and leaves the project as it was.
    Interruption interruption;
    const auto interrupted = [&] {
        progress.endLine();
        printError(QStringLiteral("add"), QCoreApplication::translate("CliAdd", "stopped by signal %1; %2 is unchanged")
                                              .arg(interruption.signal())
                                              .arg(projectPath));
        return interruption.exitStatus();
    };
    Interview interview;
    interview.id = *content.nextInterviewId();
    interview.name = name.value_or(mediaInfo.completeBaseName());
    interview.comment = QString();
    const QDateTime created = mediaInfo.birthTime();
    interview.date = created.isValid() ? Date::fromDateTime(created) : Date::now();
    interview.model = modelName.isEmpty() ? std::nullopt : std::optional<QString>(modelName);
    interview.language = *language;

    if (word) {
        QString error;
        std::optional<QByteArray> bytes = readRegularFile(media, &error);
        if (!bytes)
            return fail(QCoreApplication::translate("CliAdd", "cannot read %1: %2").arg(media, error));
        // The window keeps a "Data conversion error." tile for a document it cannot read; here
        // the command could not do its work, and the project stays as it was.
        const WordDocumentText text = WordDocumentReader::read(*bytes);
        if (!text.text)
            return fail(QCoreApplication::translate("CliAdd", "cannot read %1: %2").arg(media, text.error));
        if (text.text->trimmed().isEmpty())
            return fail(QCoreApplication::translate("CliAdd", "cannot read %1: the document holds no text").arg(media));
        interview.textData = SharedBytes(std::move(*bytes));
    } else {
        progress.stage(QCoreApplication::translate("CliAdd", "preparing the audio"));
        auto audio = prepareAudio(media, progress, interruption.token(),
                                  !line.isSet(QStringLiteral("no-channel-speakers")));
        if (interruption.signal())
            return interrupted();
        if (const QString* error = std::get_if<QString>(&audio))
            return fail(*error);
        PreparedAudio& prepared = std::get<PreparedAudio>(audio);
        interview.audioData = std::move(prepared.audio);
        interview.channelLevels = std::move(prepared.channelLevels);
    }

    {
        Project project = *content.project();
        project.interviews << interview;
        content.setProject(std::move(project));
    }

    QEventLoop loop;
    StderrAlerts cloudAlerts;
    Collector collector(progress, loop);
    Transcript job(preferences);
    job.setDelegate(&collector);
    if (word) {
        job.importWordText(interview.textData->view(), interview.id);
    } else {
        progress.stage(QCoreApplication::translate("CliAdd", "transcribing with %1").arg(modelName));
        if (cloudKey) {
            // The whole cloud run happens on this thread's event loop; its alerts come here.
            replaceSharedHTTPSession(std::make_unique<HttpClient>(launchHTTPConfiguration()));
            GladiaClient gladia([key = *cloudKey] { return std::optional<QString>(key); },
                                [separate = line.isSet(QStringLiteral("separate-speakers"))] { return separate; });
            CloudTranscriber::install(&gladia);
            Alerts::install(&cloudAlerts);
            // The request dies with the objects of this command; nothing has been saved yet.
            interruption.setStop([&loop] { loop.quit(); });
            job.transcribeInterview(interview);
            loop.exec();
            // The alert of an ending is posted before the ending's own quit, but let any
            // straggler through before the alerts go.
            QCoreApplication::processEvents();
            Alerts::install(nullptr);
            CloudTranscriber::install(nullptr);
        } else {
            interruption.setStop([&job] { job.cancel(); });
            job.transcribeInterview(interview);
            if (!job.whisperContext())
                return fail(QCoreApplication::translate("CliAdd", "Couldn't load model at %1")
                                .arg(QDir(Transcript::modelsFolder()).filePath(modelName)));
            loop.exec();
            job.waitUntilIdle();
        }
    }
    progress.endLine();
    if (interruption.signal())
        return interrupted();
    if (collector.cancelled())
        return fail(cloudAlerts.shown.isEmpty() ? QCoreApplication::translate("CliAdd", "the transcription was abandoned") : cloudAlerts.shown);
    if (!cloudAlerts.shown.isEmpty())
        printError(QStringLiteral("add"), cloudAlerts.shown);

    content.appendSpeakers(collector.speakers());
    const QList<Tile> tiles = collector.tiles();
    for (const Tile& tile : tiles)
        content.appendTile(tile);

    QString error;
    if (!writeProjectFile(*content.project(), projectPath, &error))
        return fail(error);
    journal.saved(projectPath);
    // No name: what identifies a participant stays out of terminals and logs.
    print(stdout, QCoreApplication::translate("CliAdd", "added interview %1 with %n tile(s)", nullptr, int(tiles.size()))
                      .arg(interview.id)
                  + QLatin1Char('\n'));
    return exitOk;
}

} // namespace quorvel::cli
