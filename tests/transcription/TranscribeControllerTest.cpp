/*
 * Exercises the transcription dialog's controller against a fake view and a scripted file panel,
 * checking what it sets on the view, writes to the project, alerts, hands back and leaves in the
 * temporary folder. The fixture keeps to one order: SetUp installs a temporary-folder override, a
 * fresh preferences file, two local model files and the panel; open() builds the Content and
 * controller, hooks the callback, calls viewDidLoad and processes events once; prepared() then
 * waits while FFmpeg works in the background. Each test steers the run through the panel's answer
 * and the view's fields, which the fake keeps as plain state between calls.
 */
#include "transcription/TranscribeController.h"

#include "TranscriptionTestSupport.h"
#include "document/Content.h"
#include "platform/Alerts.h"
#include "platform/FilePanels.h"
#include "platform/PreferenceKeys.h"
#include "speechmodels/ModelsFolder.h"
#include "support/RecordingAlerts.h"
#include "support/ScopedInterfaceLanguage.h"
#include "support/TestSupport.h"
#include "support/TestWait.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <thread>

using namespace quorvel;

namespace {

// Keeps what the dialog's widgets would show; the test types into the fields.
class FakeTranscribeView final : public TranscribeView {
public:
    // Item lists hold what the controller last offered; model and language hold the current pick,
    // and the test types into these fields directly, as a user would.
    QStringList models, languages, categories;
    QString model, language;
    bool modelHidden = false, modelEnabled = true, languageHidden = false, dateHidden = false;
    bool separateSpeakersHidden = false, separateSpeakersOn = false;
    // progressHidden starts true and transcribeEnabled true, so a test that expects the opposite
    // proves the controller changed them.
    bool fieldsEnabled = true, transcribeEnabled = true, progressHidden = true;
    QString nameText, commentText, categoryText;
    QDateTime dateValue;
    QStringList labels;
    QString fileName;
    bool chooseEnabled = false;
    bool voicePerChannelOffered = false, voicePerChannelTicked = false;
    // Counts closeDialog calls, so a test can tell no close from exactly one, and count closes
    // across several opens on the same view.
    int closed = 0;

    // Like a pop-up, a fresh list shows its first entry; QStringList::value(0) gives an empty
    // string when the list is empty.
    void setModelItems(const QStringList& titles) override
    {
        models = titles;
        model = titles.value(0);
    }
    // A title that is not among the items is ignored, so a preference naming an absent model
    // leaves the first entry selected.
    void selectModel(const QString& title) override { select(models, model, title); }
    QString selectedModel() const override { return model; }
    void setModelPopHidden(bool hidden) override { modelHidden = hidden; }
    void setModelPopEnabled(bool enabled) override { modelEnabled = enabled; }
    void setLanguageItems(const QStringList& titles) override
    {
        languages = titles;
        language = titles.value(0);
    }
    void selectLanguage(const QString& title) override { select(languages, language, title); }
    QString selectedLanguage() const override { return language; }
    void setLanguagePopHidden(bool hidden) override { languageHidden = hidden; }
    void setSeparateSpeakersHidden(bool hidden) override { separateSpeakersHidden = hidden; }
    void setSeparateSpeakers(bool on) override { separateSpeakersOn = on; }
    bool separateSpeakers() const override { return separateSpeakersOn; }
    void setDatePickerHidden(bool hidden) override { dateHidden = hidden; }
    void setDate(const QDateTime& date) override { dateValue = date; }
    QDateTime date() const override { return dateValue; }
    void setFieldsEnabled(bool enabled) override { fieldsEnabled = enabled; }
    void setName(const QString& name) override { nameText = name; }
    QString name() const override { return nameText; }
    QString comment() const override { return commentText; }
    void setCategoryItems(const QStringList& items) override { categories = items; }
    QString category() const override { return categoryText; }
    // Offering also ticks the box and withdrawing unticks it, matching a dialog that shows "One
    // voice per channel" ticked by default.
    void offerOneVoicePerChannel(bool offered) override { voicePerChannelOffered = voicePerChannelTicked = offered; }
    // True only when the offer and the tick both hold, so a tick set by a test without an offer
    // counts for nothing.
    bool oneVoicePerChannel() const override { return voicePerChannelOffered && voicePerChannelTicked; }
    void setTranscribeEnabled(bool enabled) override { transcribeEnabled = enabled; }
    // Appends rather than replaces, so tests can check the whole run of labels, such as every
    // progress label before the final one.
    void setActionLabel(const QString& text) override { labels << text; }
    void setProgressHidden(bool hidden) override { progressHidden = hidden; }
    void setFileName(const QString& name) override { fileName = name; }
    void setChooseEnabled(bool enabled) override { chooseEnabled = enabled; }
    void closeDialog() override { ++closed; }

private:
    // Assigns only when the title is listed; otherwise the earlier selection stays.
    static void select(const QStringList& items, QString& selected, const QString& title)
    {
        if (items.contains(title))
            selected = title;
    }
};

// Stands in for the open panel: every openFile call is counted and its title and filters kept, and
// the scripted answer is returned, with no value acting as a cancel.
class ScriptedPanel final : public FilePanels {
public:
    std::optional<QString> answer;
    int asked = 0;
    QString title;
    QStringList filters;
    std::optional<QString> openFile(const QString& t, const QStringList& f) override
    {
        ++asked;
        title = t;
        filters = f;
        return answer;
    }
    // Saving is never asked for by this dialog's tests, so it answers as a cancel.
    std::optional<QString> saveFile(const QString&, const QString&, const QStringList&) override { return {}; }
};


// Builds an interview with just an id, a name and optionally a model file name and a category; all
// other fields keep their defaults.
Interview interview(qint64 id, const QString& name, std::optional<QString> model = {},
                    std::optional<QString> category = {})
{
    Interview i;
    i.id = id;
    i.name = name;
    i.model = std::move(model);
    i.category = std::move(category);
    return i;
}

// A tile tied to an interview id, or to none when the id is empty; the pending check only looks at
// these links.
Tile tileOf(std::optional<qint64> interviewId)
{
    Tile t;
    t.interviewId = interviewId;
    t.text = QStringLiteral("x");
    return t;
}

// The speech every audio test starts from, made once: espeak-ng through FFmpeg into an m4a.
const QString& speechM4a()
{
    // The static local is built on first use and shared by every later test in the process; tests
    // copy it under a new name, since that file name becomes the interview name, for example
    // "Focus group.m4a" gives "Focus group".
    static const QString path = [] {
        const QString p = test::freshDir(QStringLiteral("speech")) + QStringLiteral("/speech.m4a");
        test::makeSpeech(p, QStringLiteral("Hello, this is a short interview."));
        return p;
    }();
    return path;
}

class TranscribeControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The override redirects the controller's temporary files into this folder, which
        // tempFiles lists to show that each import cleans up after itself.
        m_tmp = std::make_unique<test::TemporaryFolderOverride>(QStringLiteral("tmp dialog"));
        m_files = test::freshDir(QStringLiteral("chosen files"));
        prefs = std::make_unique<SettingsPreferences>(test::freshDir() + QStringLiteral("/prefs.ini"));
        // Wiping and recreating the models folder leaves exactly the two files written next, so
        // the model list is known in every test.
        QDir(modelsFolderPath()).removeRecursively();
        QDir().mkpath(modelsFolderPath());
        // listLocalModels orders by size: base before small.
        test::writeFile(QDir(modelsFolderPath()).filePath(QStringLiteral("ggml-small.bin")), QByteArray(20, 's'));
        test::writeFile(QDir(modelsFolderPath()).filePath(QStringLiteral("ggml-base.bin")), QByteArray(10, 'b'));
        // From here the controller's open panel is the scripted one; TearDown installs nullptr
        // again.
        FilePanels::install(&panel);
    }
    void TearDown() override
    {
        // The controller goes first, while the panel, the models folder and the temporary-folder
        // override it was opened with still exist.
        controller.reset();
        FilePanels::install(nullptr);
        QDir(modelsFolderPath()).removeRecursively();
        m_tmp.reset();
    }

    // Only plain files count, and the list should be empty once any import attempt has finished.
    QStringList tempFiles() const { return QDir(m_tmp->path()).entryList(QDir::Files); }
    QString chosen(const QString& name) const { return QDir(m_files).filePath(name); }
    // QFile::copy does not overwrite, so each name must be new within a test; a failed copy is
    // reported but the path is still returned.
    QString copyOf(const QString& source, const QString& name) const
    {
        const QString p = chosen(name);
        EXPECT_TRUE(QFile::copy(source, p));
        return p;
    }

    // Replacing content and controller discards any earlier pair, which lets one test open the
    // dialog several times.
    void open(Project project)
    {
        content = std::make_unique<Content>(std::move(project));
        // The controller keeps the raw Content pointer, so content must outlive it; the member
        // order below sees to that at teardown.
        controller = std::make_unique<TranscribeController>(view, content.get(), *prefs);
        // Each Content the controller hands back is recorded, and the tests expect it only after a
        // successful transcribe action.
        controller->setCallback([this](Content* c) { handedBack << c; });
        controller->viewDidLoad();
        // Runs pending events once, so outcomes decided at load time, such as Blocked, Closed or
        // an alert, are visible when open returns.
        QCoreApplication::processEvents();
    }
    // Waits until the preparation has left its running state.
    bool prepared()
    {
        // Returns false if the state is still Preparing after the timeout, and callers assert on
        // it so a hung FFmpeg stops the test.
        return test::waitFor(
            [this] { return controller->state() != TranscribeController::State::Preparing; }, 60000);
    }
    // Reads the Content's current project, so it reflects whatever the controller has added or
    // changed.
    const Project& project() const { return *content->project(); }

    std::unique_ptr<test::TemporaryFolderOverride> m_tmp;
    QString m_files;
    std::unique_ptr<SettingsPreferences> prefs;
    // The recorder starts by declining confirmations, which the closing test relies on before it
    // sets answer to true.
    test::RecordingAlerts alerts{false};
    ScriptedPanel panel;
    FakeTranscribeView view;
    std::unique_ptr<Content> content;
    // Declared after content, so it is destroyed first and never holds a dangling Content pointer.
    std::unique_ptr<TranscribeController> controller;
    QList<Content*> handedBack;
};

using State = TranscribeController::State;

TEST(TranscribeControllerPending, TheNewestInterviewWithoutATileIsPending)
{
    struct Case {
        const char* what;
        QList<qint64> interviews;
        QList<std::optional<qint64>> tiles;
        bool pending;
    };
    // Traced through the cases, the answer is false for an empty project, when the last interview
    // has a tile, and for a lone tile without interview id; it is true when the newest interview
    // has no tile, for tiles of a missing interview, and when the last tile has no id after an
    // interview.
    const Case cases[] = {
        {"empty project", {}, {}, false},
        {"last interview has tiles", {0, 1}, {0, 1}, false},
        {"newest interview without tile", {0, 1}, {0, 0}, true},
        {"tiles of a missing interview", {}, {2}, true},
        {"no interview, last tile without interview id", {}, {std::nullopt}, false},
        {"last tile without interview id", {3}, {3, std::nullopt}, true},
        {"interview without any tile", {5}, {}, true},
    };
    for (const Case& c : cases) {
        // A fresh project per case; interviews are named by their id and tiles are added in listed
        // order.
        Project p;
        for (qint64 id : c.interviews)
            p.interviews << interview(id, QString::number(id));
        for (const auto& id : c.tiles)
            p.tiles << tileOf(id);
        EXPECT_EQ(TranscribeController::isLastInterviewPending(p), c.pending) << c.what;
    }
}

TEST_F(TranscribeControllerTest, AnEmptyProjectOpensThePanelAtOnceAndACancelLeavesOnlyClosing)
{
    // Set before open, so viewDidLoad reads them when it fills the pop-ups.
    prefs->setString(prefs::model, QStringLiteral("ggml-small.bin"));
    prefs->setString(prefs::language, QStringLiteral("de"));
    open(Project{});

    // With nothing pending the panel opens at once; the default empty answer acts as a cancel.
    EXPECT_EQ(panel.asked, 1);
    EXPECT_EQ(panel.title, QStringLiteral("Choose a file"));
    const QString all = panel.filters.join(QLatin1Char(' '));
    for (const char* glob : {"*.m4a", "*.mp3", "*.wav", "*.mp4", "*.docx"})
        EXPECT_TRUE(all.contains(QLatin1String(glob))) << glob;

    // Local models come from the files, without ".bin" and ordered by size, then the cloud entry;
    // the stored "ggml-small.bin" selects "ggml-small".
    EXPECT_EQ(view.models, (QStringList{QStringLiteral("ggml-base"), QStringLiteral("ggml-small"), QStringLiteral("GladIA")}));
    EXPECT_EQ(view.model, QStringLiteral("ggml-small"));
    // The languages keep this fixed order; the stored "de" is selected.
    EXPECT_EQ(view.languages.join(QLatin1Char(',')), QStringLiteral("fr,en,es,de,it"));
    EXPECT_EQ(view.language, QStringLiteral("de"));

    EXPECT_EQ(controller->state(), State::Blocked);
    EXPECT_FALSE(view.transcribeEnabled);
    EXPECT_FALSE(view.fieldsEnabled);
    EXPECT_TRUE(view.modelHidden && view.languageHidden && view.dateHidden);
    EXPECT_EQ(view.closed, 0);
    EXPECT_FALSE(project().lastID) << "no interview was begun";

    EXPECT_TRUE(view.chooseEnabled) << "another go at the panel is offered";

    // The transcribe button is disabled here, so the action must hand nothing back.
    controller->transcribeAction(); // a disabled button does nothing
    EXPECT_TRUE(handedBack.isEmpty());
    controller->closeTranscribeWindow();
    EXPECT_EQ(view.closed, 1);
    EXPECT_TRUE(project().interviews.isEmpty());
}

// The pending interview is the document window's to transcribe or remove (with a question and an
// undo step): the dialog says where, and closing it drops nothing it did not add itself.
TEST_F(TranscribeControllerTest, APendingInterviewBlocksTheDialogAndClosingKeepsIt)
{
    // Interview 1 has audio but no tile while interview 0 has one, so by the rule above the last
    // interview is pending.
    Project p;
    p.interviews << interview(0, QStringLiteral("done")) << interview(1, QStringLiteral("waiting"));
    p.interviews.last().audioData = SharedBytes(QByteArray("recording"));
    p.tiles << tileOf(0);
    p.lastID = 1;
    open(p);

    // A pending interview blocks the dialog before any file is asked for.
    EXPECT_EQ(panel.asked, 0);
    EXPECT_EQ(controller->state(), State::Blocked);
    EXPECT_FALSE(view.transcribeEnabled);
    EXPECT_FALSE(view.fieldsEnabled);
    EXPECT_TRUE(view.modelHidden);
    ASSERT_FALSE(view.labels.isEmpty());
    EXPECT_TRUE(view.labels.last().startsWith(QStringLiteral("The last interview has no transcript yet.")));
    EXPECT_TRUE(view.labels.last().contains(QStringLiteral("document window")));

    // Closing leaves the pending interview, its audio and the single tile as they were.
    controller->closeTranscribeWindow();
    EXPECT_EQ(view.closed, 1);
    ASSERT_EQ(project().interviews.size(), 2);
    EXPECT_EQ(project().interviews[1].name, QStringLiteral("waiting"));
    EXPECT_TRUE(project().interviews[1].audioData.has_value());
    EXPECT_EQ(project().tiles.size(), 1);
}

TEST_F(TranscribeControllerTest, AWordDocumentHidesThePopUpsYetStoresTheirChoices)
{
    Project p;
    // The earlier interview's category feeds the category list, which begins with an empty entry.
    p.interviews << interview(4, QStringLiteral("earlier"), QStringLiteral("ggml-base.bin"), QStringLiteral("Cat A"));
    p.tiles << tileOf(4);
    p.lastID = 4;
    // The copy's name without its extension becomes the interview name.
    const QString docx = copyOf(test::fixturePath(QStringLiteral("interview-fr.docx")), QStringLiteral("Entretien 2.docx"));
    panel.answer = docx;
    open(p);

    ASSERT_EQ(controller->state(), State::Ready);
    EXPECT_EQ(panel.asked, 1);
    ASSERT_EQ(project().interviews.size(), 2);
    const Interview& added = project().interviews.last();
    // The new id follows lastID: 4 + 1 = 5, and lastID moves to it.
    EXPECT_EQ(added.id, 5);
    EXPECT_EQ(project().lastID, 5);
    EXPECT_EQ(added.name, QStringLiteral("Entretien 2"));
    // The comment starts as the empty text rather than no value.
    ASSERT_TRUE(added.comment.has_value()) << "the empty text, not none";
    EXPECT_TRUE(added.comment->isEmpty());
    ASSERT_TRUE(added.textData);
    // A Word document is stored byte for byte, with no audio and no model.
    EXPECT_EQ(added.textData->toByteArray(), test::readFile(docx));
    EXPECT_FALSE(added.audioData);
    EXPECT_FALSE(added.model);
    // Birth time is not available on every file system, so the check falls back to a date within
    // 60 s of now.
    const QDateTime born = QFileInfo(docx).birthTime();
    if (born.isValid())
        EXPECT_EQ(added.date, Date::fromDateTime(born));
    else
        EXPECT_LT(std::abs(added.date.secondsSinceReferenceDate - Date::now().secondsSinceReferenceDate), 60);

    // A Word document needs no model or language, but its date stays editable.
    EXPECT_TRUE(view.modelHidden);
    EXPECT_TRUE(view.languageHidden);
    EXPECT_FALSE(view.dateHidden);
    EXPECT_TRUE(view.transcribeEnabled);
    EXPECT_TRUE(view.fieldsEnabled);
    EXPECT_EQ(view.nameText, QStringLiteral("Entretien 2"));
    EXPECT_EQ(view.categories, (QStringList{QString(), QStringLiteral("Cat A")}));
    EXPECT_EQ(view.dateValue, added.date.toDateTime());
    EXPECT_EQ(view.labels.last(), QStringLiteral("Ready to import / transcribe…"));
    EXPECT_TRUE(view.progressHidden);

    // The user's later picks are typed into the fake, then read back by the transcribe action.
    view.model = QStringLiteral("ggml-small");
    view.language = QStringLiteral("en");
    view.commentText = QStringLiteral("second visit");
    view.categoryText = QStringLiteral("Cat B");
    view.dateValue = QDateTime(QDate(2024, 3, 1), QTime(9, 30), Qt::UTC);
    controller->transcribeAction();

    EXPECT_EQ(handedBack, QList<Content*>{content.get()});
    EXPECT_EQ(view.closed, 1);
    EXPECT_TRUE(alerts.joined().isEmpty());
    const Interview& stored = project().interviews.last();
    // The pop-up title is stored as a file name: "ggml-small" becomes "ggml-small.bin".
    EXPECT_EQ(stored.model, QStringLiteral("ggml-small.bin"));
    EXPECT_EQ(stored.language, Language::en);
    EXPECT_EQ(stored.comment, QStringLiteral("second visit"));
    EXPECT_EQ(stored.category, QStringLiteral("Cat B"));
    EXPECT_EQ(stored.date, Date::fromDateTime(view.dateValue));
    EXPECT_EQ(project().interviews.first().name, QStringLiteral("earlier")) << "only the last interview changes";

    // The interview now waits for its first tile: a later close must not take it away.
    controller->closeTranscribeWindow();
    EXPECT_EQ(project().interviews.size(), 2);
}

TEST_F(TranscribeControllerTest, AnUnreadableWordDocumentClosesWithoutAnInterviewButUsesAnId)
{
    // Captures log lines during this test, so the missing-file message can be checked.
    test::LogCapture log;
    controller.reset();
    // Built by hand rather than through open, because the preset file must be set before
    // viewDidLoad runs.
    content = std::make_unique<Content>(Project{});
    controller = std::make_unique<TranscribeController>(view, content.get(), *prefs);
    controller->setPresetFile(chosen(QStringLiteral("gone.docx")));
    controller->viewDidLoad();
    QCoreApplication::processEvents();

    EXPECT_EQ(panel.asked, 0) << "a preset file replaces the panel";
    EXPECT_EQ(controller->state(), State::Closed);
    EXPECT_EQ(view.closed, 1);
    EXPECT_TRUE(project().interviews.isEmpty());
    // lastID is still 0 and no interview remains, because the unreadable document closed the
    // dialog.
    EXPECT_EQ(project().lastID, 0);
    EXPECT_TRUE(log.lines().contains(QStringLiteral("Word Document File Not Found")));
}

TEST_F(TranscribeControllerTest, ADuplicateNameIsRefusedUntilTheUserChangesIt)
{
    Project p;
    p.interviews << interview(0, QStringLiteral("Entretien"));
    p.tiles << tileOf(0);
    p.lastID = 0;
    panel.answer = copyOf(test::fixturePath(QStringLiteral("interview-fr.docx")), QStringLiteral("Entretien.docx"));
    open(p);
    ASSERT_EQ(controller->state(), State::Ready);

    controller->transcribeAction();
    // Alerts are recorded as title, message and button joined by "|".
    EXPECT_EQ(alerts.joined(), QStringList{QStringLiteral("Warning|An interview with this name already exists…|OK")});
    {
        // In French, the words users of the earlier versions know.
        ScopedInterfaceLanguage french(InterfaceLanguage::French);
        ASSERT_TRUE(french.loaded);
        // The same refusal again, now with the French interface loaded.
        controller->transcribeAction();
    }
    EXPECT_EQ(alerts.joined().value(1), QStringLiteral("Attention|Nom d'interview déjà existant…|OK"));
    EXPECT_EQ(view.closed, 0);
    EXPECT_TRUE(handedBack.isEmpty());
    EXPECT_TRUE(view.transcribeEnabled);
    // The name from the file is kept on the interview even though it is refused.
    EXPECT_EQ(project().interviews.last().name, QStringLiteral("Entretien")) << "the name just set stays";
    EXPECT_FALSE(project().interviews.last().model);

    // Changing only the name lets the second attempt through, with no third alert.
    view.nameText = QStringLiteral("Entretien (suite)");
    controller->transcribeAction();
    EXPECT_EQ(alerts.joined().size(), 2);
    EXPECT_EQ(view.closed, 1);
    EXPECT_EQ(handedBack.size(), 1);
    EXPECT_EQ(project().interviews.last().name, QStringLiteral("Entretien (suite)"));
    EXPECT_EQ(project().interviews.first().name, QStringLiteral("Entretien"));
}

TEST_F(TranscribeControllerTest, AFileWithoutAudioIsNamedInAnAlertAndAnotherCanBeChosen)
{
    // A Word document in capitals goes down the audio path, like any file that is not audio.
    const QString empty = chosen(QStringLiteral("empty.m4a"));
    // A zero-byte file gets its own reason, "The file is empty.", unlike text saved under an audio
    // extension.
    test::writeFile(empty, QByteArray());
    const QString text = chosen(QStringLiteral("notes.mp3"));
    test::writeFile(text, "These are notes, not sound.\n");
    const struct {
        QString file, reason;
    } cases[] = {
        {copyOf(test::fixturePath(QStringLiteral("interview-fr.docx")), QStringLiteral("Notes.DOCX")),
         QStringLiteral("It holds no sound")},
        {empty, QStringLiteral("The file is empty.")},
        {text, QStringLiteral("It holds no sound")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        // Each case starts with no alerts and, through open, a new controller on the same view.
        alerts.alerts.clear();
        panel.answer = c.file;
        open(Project{});
        ASSERT_TRUE(prepared());

        EXPECT_EQ(controller->state(), State::Blocked);
        EXPECT_EQ(view.closed, 0) << "the dialog stays open";
        EXPECT_EQ(view.fileName, QFileInfo(c.file).fileName());
        ASSERT_EQ(alerts.joined().size(), 1);
        EXPECT_TRUE(alerts.joined()[0].startsWith(QStringLiteral("“%1” cannot be imported|").arg(QFileInfo(c.file).fileName())))
            << alerts.joined()[0].toStdString();
        EXPECT_TRUE(alerts.joined()[0].contains(c.reason)) << alerts.joined()[0].toStdString();
        EXPECT_TRUE(view.chooseEnabled);
        EXPECT_FALSE(view.transcribeEnabled);
        EXPECT_TRUE(project().interviews.isEmpty());
        EXPECT_TRUE(handedBack.isEmpty());
        // Cleanup may finish after the state changes, so the test waits for the temporary folder
        // to empty.
        EXPECT_TRUE(test::waitFor([this] { return tempFiles().isEmpty(); })) << tempFiles().join(u' ').toStdString();
    }

    // The same dialog takes a good file next.
    panel.answer = copyOf(speechM4a(), QStringLiteral("Second try.m4a"));
    // The same controller asks the panel again; the choose button is disabled while the new file
    // is prepared.
    controller->chooseAnotherFile();
    EXPECT_FALSE(view.chooseEnabled);
    ASSERT_TRUE(prepared());
    ASSERT_EQ(controller->state(), State::Ready);
    EXPECT_EQ(view.fileName, QStringLiteral("Second try.m4a"));
    ASSERT_EQ(project().interviews.size(), 1);
    EXPECT_EQ(project().interviews[0].name, QStringLiteral("Second try"));
    // Once a file is ready, asking for another leaves the state Ready.
    controller->chooseAnotherFile();
    EXPECT_EQ(controller->state(), State::Ready) << "no second file once one is ready";
}

TEST_F(TranscribeControllerTest, AnAudioFileIsNormalisedIntoTheNewInterview)
{
    Project p;
    p.interviews << interview(0, QStringLiteral("first"), {}, QStringLiteral("Cat A"));
    p.tiles << tileOf(0);
    p.lastID = 0;
    const QString audio = copyOf(speechM4a(), QStringLiteral("Focus group.m4a"));
    panel.answer = audio;
    open(p);
    // Normalising runs in the background, so right after open the dialog is still Preparing and
    // shows progress.
    EXPECT_EQ(controller->state(), State::Preparing);
    EXPECT_FALSE(view.progressHidden) << "busy while FFmpeg works";
    ASSERT_TRUE(prepared());
    ASSERT_EQ(controller->state(), State::Ready) << view.labels.join(u'|').toStdString();

    ASSERT_EQ(project().interviews.size(), 2);
    const Interview& added = project().interviews.last();
    // lastID is 0, so the new interview gets id 1.
    EXPECT_EQ(added.id, 1);
    EXPECT_EQ(added.name, QStringLiteral("Focus group"));
    ASSERT_TRUE(added.audioData);
    const QString stored = test::freshDir() + QStringLiteral("/stored.m4a");
    test::writeFile(stored, added.audioData->toByteArray());
    EXPECT_EQ(test::streamsOf(stored), QStringList{QStringLiteral("audio:1")}) << "normalised to mono";
    EXPECT_TRUE(controller->totalTime().has_value());
    EXPECT_TRUE(QFile::exists(audio)) << "the user's file is left alone";
    EXPECT_TRUE(tempFiles().isEmpty()) << tempFiles().join(u' ').toStdString();

    // Every label before the final one is a progress label.
    for (const QString& label : view.labels.mid(0, view.labels.size() - 1))
        EXPECT_TRUE(label.startsWith(QStringLiteral("Normalising audio: "))) << label.toStdString();
    EXPECT_EQ(view.labels.last(), QStringLiteral("Ready to import / transcribe…"));
    EXPECT_FALSE(view.modelHidden);
    EXPECT_FALSE(view.languageHidden);
    EXPECT_TRUE(view.progressHidden);
    EXPECT_EQ(view.nameText, QStringLiteral("Focus group"));
    EXPECT_EQ(view.categories, (QStringList{QString(), QStringLiteral("Cat A")}));

    // The cloud hides the language, which is stored all the same, and alone offers to tell the
    // voices apart: off until the user turns it on, and the next dialog starts from that choice.
    EXPECT_TRUE(view.separateSpeakersHidden) << "a local model";
    EXPECT_FALSE(view.separateSpeakersOn);
    // Picking the cloud model hides the language and shows the speaker option; a local model does
    // the reverse.
    controller->modelChoice(QStringLiteral("GladIA"));
    EXPECT_TRUE(view.languageHidden);
    EXPECT_FALSE(view.separateSpeakersHidden);
    controller->modelChoice(QStringLiteral("ggml-base"));
    EXPECT_FALSE(view.languageHidden);
    EXPECT_TRUE(view.separateSpeakersHidden);
    // The fake does not notify the controller of a pick, so the test sets the field and reports it
    // through modelChoice itself.
    view.model = QStringLiteral("GladIA");
    controller->modelChoice(view.model);
    view.language = QStringLiteral("it");
    EXPECT_FALSE(prefs::separateSpeakersInCloud(*prefs));
    view.separateSpeakersOn = true;
    // The speaker choice is written to the preferences when the transcribe action runs.
    controller->transcribeAction();
    EXPECT_TRUE(prefs::separateSpeakersInCloud(*prefs)) << "what the cloud client reads when it sends the audio";
    EXPECT_EQ(project().interviews.last().model, QStringLiteral("GladIA.bin"));
    EXPECT_EQ(project().interviews.last().language, Language::it);
    // An empty category field is stored as the empty text, not as no value.
    EXPECT_EQ(project().interviews.last().category, QString()) << "an empty category is the empty text";
    EXPECT_EQ(handedBack.size(), 1);
}

// A two-channel recording is measured while it is mixed down; the dialog offers "One voice per
// channel", ticked, and the levels stay with the interview only when it is left ticked.
TEST_F(TranscribeControllerTest, TwoChannelsOfferOneVoicePerChannel)
{
    struct Case {
        const char* name;
        int channels;
        bool untick;
        bool offered, kept;
    };
    const Case cases[] = {
        {"stereo, left ticked", 2, false, true, true},
        {"stereo, unticked", 2, true, true, false},
        {"mono", 1, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString audio = chosen(QStringLiteral("%1.wav").arg(QLatin1String(c.name)));
        // Two seconds of a 440 Hz tone with the case's channel count.
        test::ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                      QStringLiteral("sine=f=440:d=2"), QStringLiteral("-ac"), QString::number(c.channels), audio});
        // A fresh fake per case, so offers and ticks from the previous case do not carry over.
        view = FakeTranscribeView();
        panel.answer = audio;
        Project p;
        open(p);
        ASSERT_TRUE(prepared());
        ASSERT_EQ(controller->state(), State::Ready) << view.labels.join(u'|').toStdString();
        EXPECT_EQ(view.voicePerChannelOffered, c.offered);
        // Channel levels are kept exactly when the offer is made, that is for two channels.
        EXPECT_EQ(project().interviews.last().channelLevels.has_value(), c.offered);
        EXPECT_TRUE(tempFiles().isEmpty()) << tempFiles().join(u' ').toStdString();
        // Unticking before the transcribe action drops the levels from the interview.
        if (c.untick)
            view.voicePerChannelTicked = false;
        controller->transcribeAction();
        EXPECT_EQ(project().interviews.last().channelLevels.has_value(), c.kept);
        // Destroys this case's controller before the next case opens a new one.
        controller.reset();
    }
}

TEST_F(TranscribeControllerTest, TheModelOfTheLastInterviewThatHadOneIsPreselected)
{
    struct Case {
        const char* what;
        QList<std::optional<QString>> models; // of the existing interviews, oldest first
        std::optional<QString> preference;
        QString selected;
        bool languageHidden;
    };
    // The newest interview that has a model decides, skipping interviews without one; with no
    // model at all the preference is used, and the cloud pick hides the language.
    const Case cases[] = {
        {"last model wins over the preference", {QStringLiteral("ggml-small.bin"), std::nullopt},
         QStringLiteral("ggml-base.bin"), QStringLiteral("ggml-small"), false},
        {"newest model first", {QStringLiteral("ggml-small.bin"), QStringLiteral("GladIA.bin")},
         QStringLiteral("ggml-small.bin"), QStringLiteral("GladIA"), true},
        {"no model anywhere: the preference", {std::nullopt}, QStringLiteral("ggml-small.bin"),
         QStringLiteral("ggml-small"), false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view = FakeTranscribeView{};
        // Preferences persist between cases, so each case sets its own.
        if (c.preference)
            prefs->setString(prefs::model, *c.preference);
        Project p;
        for (const auto& model : c.models) {
            // Ids run 0, 1, … in order, with lastID on the newest, so no interview is pending.
            const qint64 id = p.interviews.size();
            p.interviews << interview(id, QStringLiteral("i%1").arg(id), model);
            p.tiles << tileOf(id);
            p.lastID = id;
        }
        // Numbered names keep each copy new, since copying does not overwrite.
        panel.answer = copyOf(speechM4a(), QStringLiteral("case %1.m4a").arg(++n));
        open(p);
        ASSERT_TRUE(prepared());
        ASSERT_EQ(controller->state(), State::Ready);
        EXPECT_EQ(view.model, c.selected);
        EXPECT_EQ(view.languageHidden, c.languageHidden);
    }
}

TEST_F(TranscribeControllerTest, AMovieGoesThroughExtraction)
{
    const QString movie = chosen(QStringLiteral("clip.mp4"));
    // A two-second blue picture joined with the speech as stereo AAC; -shortest ends the file with
    // the shorter input.
    test::ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                  QStringLiteral("color=c=blue:s=64x48:d=2"), QStringLiteral("-i"), speechM4a(),
                  QStringLiteral("-shortest"), QStringLiteral("-c:v"), QStringLiteral("mpeg4"), QStringLiteral("-c:a"),
                  QStringLiteral("aac"), QStringLiteral("-ac"), QStringLiteral("2"), movie});
    // One video and one audio stream go in.
    ASSERT_EQ(test::streamsOf(movie).size(), 2);
    panel.answer = movie;
    open(Project{});
    ASSERT_TRUE(prepared());
    ASSERT_EQ(controller->state(), State::Ready);
    const Interview& added = project().interviews.last();
    EXPECT_EQ(added.name, QStringLiteral("clip"));
    ASSERT_TRUE(added.audioData);
    const QString stored = test::freshDir() + QStringLiteral("/stored.m4a");
    test::writeFile(stored, added.audioData->toByteArray());
    // Only a single mono audio stream reaches the interview; the picture is dropped.
    EXPECT_EQ(test::streamsOf(stored), QStringList{QStringLiteral("audio:1")});
    EXPECT_TRUE(tempFiles().isEmpty()) << tempFiles().join(u' ').toStdString();
}

TEST_F(TranscribeControllerTest, AMovieWithoutSoundLeavesTheDialogBlockedAndNoFileBehind)
{
    const QString movie = chosen(QStringLiteral("silent film.mp4"));
    test::ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                  QStringLiteral("color=c=blue:s=64x48:d=1"), QStringLiteral("-c:v"), QStringLiteral("mpeg4"), movie});
    panel.answer = movie;
    open(Project{});
    // No wait is needed: a movie without sound is already refused when open returns.
    EXPECT_EQ(controller->state(), State::Blocked);
    EXPECT_EQ(view.closed, 0);
    ASSERT_EQ(alerts.joined().size(), 1);
    EXPECT_TRUE(alerts.joined()[0].startsWith(QStringLiteral("“silent film.mp4” cannot be imported|")));
    EXPECT_TRUE(view.chooseEnabled);
    EXPECT_FALSE(view.transcribeEnabled);
    EXPECT_TRUE(project().interviews.isEmpty());
    EXPECT_TRUE(tempFiles().isEmpty()) << tempFiles().join(u' ').toStdString();
}

// Opening a FIFO waits for a writer that never comes; the dialog would hang for ever.
TEST_F(TranscribeControllerTest, AFifoIsRefusedWithoutWaitingForAWriter)
{
    for (const QString& name : {QStringLiteral("pipe.docx"), QStringLiteral("pipe.m4a")}) {
        SCOPED_TRACE(name.toStdString());
        const QString fifo = chosen(name);
        // The mode 0600 lets only the test user read and write the FIFO.
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // The view is shared across both names, so closes are counted from here.
        const int closedBefore = view.closed;
        panel.answer = fifo;
        open(Project{});
        ASSERT_TRUE(prepared());
        EXPECT_TRUE(project().interviews.isEmpty());
        // A Word document path closes the dialog, while the audio path stays open and Blocked with
        // a label naming the reason.
        if (name.endsWith(QLatin1String(".docx"))) {
            EXPECT_EQ(view.closed, closedBefore + 1);
        } else {
            EXPECT_EQ(controller->state(), State::Blocked);
            EXPECT_EQ(view.labels.value(view.labels.size() - 1), QStringLiteral("The file cannot be copied: not a regular file"));
        }
        EXPECT_TRUE(tempFiles().isEmpty()) << tempFiles().join(u' ').toStdString();
    }
}

TEST_F(TranscribeControllerTest, AudioOverTheLimitIsRefusedAndItsCopyRemoved)
{
    const QString longAudio = chosen(QStringLiteral("long.wav"));
    // 7141 s at 1000 Hz, mono and one byte per sample keeps the file near 7 MB; 7141 / 60 =
    // 119.02, which the alert shows as 119 min.
    test::ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                  QStringLiteral("anullsrc=r=1000:cl=mono"), QStringLiteral("-t"), QStringLiteral("7141"),
                  QStringLiteral("-c:a"), QStringLiteral("pcm_u8"), longAudio});
    panel.answer = longAudio;
    open(Project{});
    // The refusal closes the dialog at once, without waiting for preparation.
    EXPECT_EQ(controller->state(), State::Closed);
    EXPECT_EQ(view.closed, 1);
    EXPECT_EQ(alerts.joined(), QStringList{QStringLiteral("TOO LONG…|The maximum duration is 120 min.\n"
                                                       "(duration found: 119 min)|OK")});
    EXPECT_TRUE(project().interviews.isEmpty());
    EXPECT_TRUE(tempFiles().isEmpty()) << tempFiles().join(u' ').toStdString();
    // The refused file stays where the user put it; only the copy is removed.
    EXPECT_TRUE(QFile::exists(longAudio));
}

TEST_F(TranscribeControllerTest, ClosingDuringThePreparationStopsFFmpegAndKeepsTheInterviewOut)
{
    // Ten minutes of sound: FFmpeg would work on it for a good while.
    const QString longAudio = chosen(QStringLiteral("long.wav"));
    // 600 s at 8000 Hz and one byte per sample is about 4.8 MB of input.
    test::ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                  QStringLiteral("sine=f=440:r=8000"), QStringLiteral("-t"), QStringLiteral("600"),
                  QStringLiteral("-c:a"), QStringLiteral("pcm_u8"), longAudio});
    // Stopping is tried both by closing the dialog and by destroying the controller.
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "controller destroyed" : "dialog closed");
        test::LogCapture log;
        panel.answer = longAudio;
        open(Project{});
        ASSERT_EQ(controller->state(), State::Preparing);
        if (destroy) {
            controller.reset();
        } else {
            // Closing asks first; declining keeps it preparing, agreeing stops it.
            controller->closeTranscribeWindow();
            ASSERT_EQ(alerts.confirmations.size(), 1u);
            // The question names the file without its extension.
            EXPECT_EQ(alerts.confirmations[0].first, QStringLiteral("Stop preparing “long”?"));
            EXPECT_EQ(controller->state(), State::Preparing);
            alerts.answer = true;
            controller->closeTranscribeWindow();
            EXPECT_EQ(controller->state(), State::Closed);
        }
        // FFmpeg is stopped rather than left to finish; its files go and nothing reaches the project.
        EXPECT_TRUE(test::waitFor([&] { return !log.lines().filter(QStringLiteral("FFmpeg process exited")).isEmpty(); }, 60000));
        EXPECT_EQ(log.lines().filter(QStringLiteral("rc cancelled")).size(), 1) << log.lines().join(u'\n').toStdString();
        EXPECT_TRUE(test::waitFor([this] { return tempFiles().isEmpty(); }, 60000))
            << tempFiles().join(u' ').toStdString();
        // A short sleep and an event pass give any late result a chance to arrive, so the empty
        // project below is checked after it.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        QCoreApplication::processEvents();
        EXPECT_TRUE(project().interviews.isEmpty());
        EXPECT_TRUE(handedBack.isEmpty());
    }
}

} // namespace
