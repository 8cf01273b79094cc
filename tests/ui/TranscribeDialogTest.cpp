#include "ui/TranscribeDialog.h"

#include "document/Content.h"
#include "platform/Alerts.h"
#include "platform/FilePanels.h"
#include "platform/PreferenceKeys.h"
#include "speechmodels/ModelsFolder.h"
#include "transcription/FFmpegRunner.h"
#include "transcription/TranscribeController.h"
#include "support/RecordingAlerts.h"
#include "support/TestSupport.h"
#include "support/TestWait.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace quorvel;

namespace {

class ScriptedPanel final : public FilePanels {
public:
    std::optional<QString> answer;
    int asked = 0;
    std::optional<QString> openFile(const QString&, const QStringList&) override
    {
        ++asked;
        return answer;
    }
    std::optional<QString> saveFile(const QString&, const QString&, const QStringList&) override { return {}; }
};

template<typename W> W* child(QWidget* window, const char* name)
{
    W* w = window->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

bool gone(const QPointer<TranscribeDialog>& dialog)
{
    return test::waitFor([&dialog] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return dialog.isNull();
    });
}

class TranscribeDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_tmp = std::make_unique<test::TemporaryFolderOverride>(QStringLiteral("tmp dialog"));
        m_files = test::freshDir(QStringLiteral("files"));
        prefs = std::make_unique<SettingsPreferences>(test::freshDir() + QStringLiteral("/prefs.ini"));
        QDir(modelsFolderPath()).removeRecursively();
        QDir().mkpath(modelsFolderPath());
        test::writeFile(QDir(modelsFolderPath()).filePath(QStringLiteral("ggml-base.bin")), QByteArray(10, 'b'));
        FilePanels::install(&panel);
    }
    void TearDown() override
    {
        delete dialog.data();
        FilePanels::install(nullptr);
        QDir(modelsFolderPath()).removeRecursively();
        m_tmp.reset();
    }

    void open(Project project, const std::optional<QString>& preset = {})
    {
        content = std::make_unique<Content>(std::move(project));
        dialog = new TranscribeDialog(content.get(), [this](Content* c) { handedBack << c; }, nullptr, *prefs);
        if (preset)
            dialog->setPresetFile(*preset); // a drop on the window: no panel
        dialog->show();
    }
    bool ready()
    {
        return test::waitFor(
            [this] { return dialog && dialog->controller().state() == TranscribeController::State::Ready; }, 60000);
    }
    QString docx(const QString& name) const
    {
        const QString p = QDir(m_files).filePath(name);
        EXPECT_TRUE(QFile::copy(test::fixturePath(QStringLiteral("interview-fr.docx")), p));
        return p;
    }
    // Spoken English made by espeak-ng, encoded by FFmpeg into an m4a.
    QString speech(const QString& name) const
    {
        const QString wav = QDir(m_files).filePath(QStringLiteral("speech.wav"));
        const QString out = QDir(m_files).filePath(name);
        EXPECT_EQ(test::runProcess(QStringLiteral("espeak-ng"),
                                   {QStringLiteral("-w"), wav, QStringLiteral("Good morning, let us begin.")})
                      .exitCode,
                  0);
        EXPECT_EQ(test::runProcess(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"),
                                                              QStringLiteral("-i"), wav, out})
                      .exitCode,
                  0);
        return out;
    }
    QStringList tempFiles() const { return QDir(m_tmp->path()).entryList(QDir::Files); }

    std::unique_ptr<test::TemporaryFolderOverride> m_tmp;
    QString m_files;
    std::unique_ptr<SettingsPreferences> prefs;
    test::RecordingAlerts alerts{false};
    ScriptedPanel panel;
    std::unique_ptr<Content> content;
    QPointer<TranscribeDialog> dialog;
    QList<Content*> handedBack;
};

TEST_F(TranscribeDialogTest, AWordDocumentChosenInThePanelIsConfirmedWithItsDetails)
{
    panel.answer = docx(QStringLiteral("Entretien Dupont.docx"));
    open(Project{});
    ASSERT_TRUE(ready());
    EXPECT_EQ(panel.asked, 1);

    auto* transcribe = child<QPushButton>(dialog, "transcribeBtn");
    EXPECT_TRUE(transcribe->isEnabled());
    EXPECT_TRUE(transcribe->isDefault());
    EXPECT_TRUE(child<QComboBox>(dialog, "modelPop")->isHidden()) << "a Word document needs no model";
    EXPECT_TRUE(child<QComboBox>(dialog, "langPop")->isHidden());
    EXPECT_FALSE(child<QDateTimeEdit>(dialog, "datePicker")->isHidden());
    EXPECT_TRUE(child<QDateTimeEdit>(dialog, "datePicker")->calendarPopup());
    EXPECT_EQ(child<QLineEdit>(dialog, "nameField")->text(), QStringLiteral("Entretien Dupont"));
    EXPECT_EQ(child<QLabel>(dialog, "actionLabel")->text(), QStringLiteral("Ready to import / transcribe…"));
    EXPECT_GE(dialog->minimumWidth(), 400);

    child<QLineEdit>(dialog, "commentField")->setText(QStringLiteral("premier entretien"));
    child<QComboBox>(dialog, "CategoryBox")->setEditText(QStringLiteral("Patients"));
    const QDateTime when(QDate(2023, 11, 20), QTime(14, 5));
    child<QDateTimeEdit>(dialog, "datePicker")->setDateTime(when);
    QPointer<TranscribeDialog> watched = dialog;
    transcribe->click();

    EXPECT_EQ(handedBack, QList<Content*>{content.get()});
    ASSERT_TRUE(gone(watched)) << "the dialog deletes itself once closed";
    ASSERT_EQ(content->project()->interviews.size(), 1);
    const Interview& stored = content->project()->interviews[0];
    EXPECT_EQ(stored.name, QStringLiteral("Entretien Dupont"));
    EXPECT_EQ(stored.comment, QStringLiteral("premier entretien"));
    EXPECT_EQ(stored.category, QStringLiteral("Patients"));
    EXPECT_EQ(stored.date, Date::fromDateTime(when));
    EXPECT_EQ(stored.model, QStringLiteral("ggml-base.bin")) << "from the hidden pop-up";
    EXPECT_EQ(stored.language, Language::fr);
    ASSERT_TRUE(stored.textData);
    EXPECT_EQ(stored.textData->toByteArray(), test::readFile(test::fixturePath(QStringLiteral("interview-fr.docx"))));
}

TEST_F(TranscribeDialogTest, EscapeAndTheCloseBoxDropTheUnconfirmedInterview)
{
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "close box");
        panel.answer = docx(escape ? QStringLiteral("a.docx") : QStringLiteral("b.docx"));
        open(Project{});
        ASSERT_TRUE(ready());
        ASSERT_EQ(content->project()->interviews.size(), 1);
        QPointer<TranscribeDialog> watched = dialog;
        if (escape) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(dialog, &press);
        } else {
            dialog->close();
        }
        ASSERT_TRUE(gone(watched));
        EXPECT_TRUE(content->project()->interviews.isEmpty());
        EXPECT_TRUE(handedBack.isEmpty());
    }
}

TEST_F(TranscribeDialogTest, AnAudioFileIsPreparedByFFmpegAndADuplicateNameIsRefused)
{
    Project p;
    Interview earlier;
    earlier.id = 0;
    earlier.name = QStringLiteral("Atelier");
    earlier.model = QStringLiteral("GladIA.bin");
    p.interviews << earlier;
    Tile tile;
    tile.interviewId = 0;
    p.tiles << tile;
    p.lastID = 0;
    const QString audio = speech(QStringLiteral("Atelier.m4a"));
    open(p, audio);
    ASSERT_TRUE(ready());
    EXPECT_EQ(panel.asked, 0);

    auto* modelPop = child<QComboBox>(dialog, "modelPop");
    auto* langPop = child<QComboBox>(dialog, "langPop");
    EXPECT_FALSE(modelPop->isHidden());
    EXPECT_EQ(modelPop->currentText(), QStringLiteral("GladIA")) << "the last interview's model";
    EXPECT_TRUE(langPop->isHidden()) << "the cloud chooses no language here";
    auto* separate = child<QCheckBox>(dialog, "separateSpeakersBox");
    EXPECT_EQ(separate->text(), QStringLiteral("Separate speakers"));
    EXPECT_FALSE(separate->isHidden()) << "the cloud can tell the voices apart";
    EXPECT_FALSE(separate->isChecked());
    QTest::mouseClick(separate, Qt::LeftButton, {}, QPoint(8, separate->height() / 2));
    EXPECT_TRUE(separate->isChecked());
    EXPECT_TRUE(child<QProgressBar>(dialog, "progress")->isHidden());
    ASSERT_TRUE(content->project()->interviews.last().audioData);
    EXPECT_TRUE(tempFiles().isEmpty()) << tempFiles().join(u' ').toStdString();

    // The user picks a local model: the language comes back.
    modelPop->setCurrentIndex(modelPop->findText(QStringLiteral("ggml-base")));
    Q_EMIT modelPop->activated(modelPop->currentIndex());
    EXPECT_FALSE(langPop->isHidden());
    EXPECT_TRUE(separate->isHidden()) << "a local model cannot";
    langPop->setCurrentIndex(langPop->findText(QStringLiteral("English (en)")));

    auto* transcribe = child<QPushButton>(dialog, "transcribeBtn");
    transcribe->click();
    EXPECT_EQ(alerts.joined(), QStringList{QStringLiteral("Warning|An interview with this name already exists…|OK")});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(handedBack.isEmpty());

    child<QLineEdit>(dialog, "nameField")->setText(QStringLiteral("Atelier 2"));
    QPointer<TranscribeDialog> watched = dialog;
    transcribe->click();
    EXPECT_EQ(handedBack.size(), 1);
    ASSERT_TRUE(gone(watched));
    const Interview& stored = content->project()->interviews.last();
    EXPECT_EQ(stored.name, QStringLiteral("Atelier 2"));
    EXPECT_EQ(stored.model, QStringLiteral("ggml-base.bin"));
    EXPECT_EQ(stored.language, Language::en);
    const QDateTime born = QFileInfo(audio).birthTime();
    if (born.isValid()) {
        EXPECT_EQ(stored.date, Date::fromDateTime(born)) << "an untouched date keeps its precision";
    }
}

// Preparing a long recording takes minutes: what the user types meanwhile (for the name, say)
// reaches no button that closes the dialog, and closing it asks first, Cancel being the answer
// that Return or Space give.
TEST_F(TranscribeDialogTest, TypingWhileTheAudioIsPreparedClosesNothingAndClosingAsksFirst)
{
    const QString audio = speech(QStringLiteral("Entretien Marie.m4a"));
    // An FFmpeg that takes its time: the preparation lasts until the dialog stops it.
    const QString slow = QDir(m_files).filePath(QStringLiteral("slow-ffmpeg"));
    test::writeFile(slow, QByteArrayLiteral("#!/bin/sh\nexec sleep 120\n"));
    QFile::setPermissions(slow, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString savedProgram = FFmpegRunner::program();
    FFmpegRunner::setProgram(slow);
    panel.answer = audio;
    open(Project{});
    QApplication::setActiveWindow(dialog);
    ASSERT_TRUE(test::waitFor([&] { return dialog->controller().state() == TranscribeController::State::Preparing; }));
    auto* close = child<QPushButton>(dialog, "closeBtn");
    EXPECT_FALSE(close->isDefault());
    EXPECT_FALSE(close->autoDefault());

    QWidget* typedInto = dialog->focusWidget() ? dialog->focusWidget() : dialog.data();
    EXPECT_NE(typedInto, close) << "a space typed would press Close";
    QTest::keyClicks(typedInto, QStringLiteral("Entretien avec Marie"));
    QTest::keyClick(typedInto, Qt::Key_Space);
    QTest::keyClick(typedInto, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(alerts.confirmations.empty());
    ASSERT_TRUE(dialog && dialog->isVisible());
    EXPECT_EQ(dialog->controller().state(), TranscribeController::State::Preparing);

    // Close asks; keeping on leaves the dialog preparing.
    alerts.answer = false;
    QTest::mouseClick(close, Qt::LeftButton);
    ASSERT_EQ(alerts.confirmations.size(), 1u);
    EXPECT_EQ(alerts.confirmations[0].first, QStringLiteral("Stop preparing “Entretien Marie”?"));
    EXPECT_EQ(alerts.confirmations[0].button, QStringLiteral("Stop Preparing"));
    EXPECT_EQ(alerts.defaults[0], Alerts::DefaultButton::Cancel);
    ASSERT_TRUE(dialog && dialog->isVisible());
    EXPECT_EQ(dialog->controller().state(), TranscribeController::State::Preparing);

    // Escape asks the same; stopping closes the dialog, adds nothing and leaves no file behind.
    alerts.answer = true;
    QPointer<TranscribeDialog> watched = dialog;
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_EQ(alerts.confirmations.size(), 2u);
    ASSERT_TRUE(gone(watched));
    EXPECT_TRUE(content->project()->interviews.isEmpty());
    EXPECT_TRUE(handedBack.isEmpty());
    EXPECT_TRUE(test::waitFor([&] { return tempFiles().isEmpty(); }, 10000)) << tempFiles().join(u' ').toStdString();
    FFmpegRunner::setProgram(savedProgram);
}

} // namespace
