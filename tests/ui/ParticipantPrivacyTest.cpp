#include "document/ContentFixtures.h"
#include "platform/PreferenceKeys.h"
#include "platform/Preferences.h"
#include "platform/TemporaryFiles.h"
#include "platform/UndoManager.h"
#include "speechmodels/ModelsFolder.h"
#include "support/LocalHttpServer.h"
#include "support/TestSupport.h"
#include "support/TestWait.h"
#include "transcription/CloudTranscriber.h"
#include "transcription/GladiaClient.h"
#include "transcription/TranscriptionTestSupport.h"
#include "ui/TextCellDelegate.h"
#include "ui/TileTableModel.h"
#include "ui/WorkspaceWindow.h"
#include "workspace/ViewController.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMutex>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace quorvel {
namespace {

// Everything the process would print: what reaches Qt's message handler (only lines of enabled
// categories get that far) and whatever is written straight to file descriptors 1 and 2, as
// whisper.cpp's own printing would be.
class OutputCapture {
public:
    OutputCapture()
    {
        s_lines = &m_lines;
        m_previous = qInstallMessageHandler(&OutputCapture::handler);
        std::fflush(stdout);
        std::fflush(stderr);
        m_file = test::freshDir(QStringLiteral("output")) + QStringLiteral("/captured");
        const int fd = ::open(QFile::encodeName(m_file).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        m_savedOut = ::dup(1);
        m_savedErr = ::dup(2);
        ::dup2(fd, 1);
        ::dup2(fd, 2);
        ::close(fd);
    }
    ~OutputCapture() { stop(); }

    // What was printed; the capture ends here.
    QString text()
    {
        stop();
        QMutexLocker lock(&s_mutex);
        return m_lines.join(QLatin1Char('\n')) + QLatin1Char('\n') + QString::fromUtf8(test::readFile(m_file));
    }

private:
    void stop()
    {
        if (m_savedOut < 0)
            return;
        std::fflush(stdout);
        std::fflush(stderr);
        ::dup2(m_savedOut, 1);
        ::dup2(m_savedErr, 2);
        ::close(m_savedOut);
        ::close(m_savedErr);
        m_savedOut = m_savedErr = -1;
        qInstallMessageHandler(m_previous);
        QMutexLocker lock(&s_mutex);
        s_lines = nullptr;
    }
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        QMutexLocker lock(&s_mutex);
        if (s_lines)
            s_lines->append(qFormatLogMessage(type, context, message));
    }

    static inline QMutex s_mutex;
    static inline QStringList* s_lines = nullptr;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
    QString m_file;
    int m_savedOut = -1;
    int m_savedErr = -1;
};

// The window through a local transcription, a cloud one, a re-transcription, an edit, a tag and
// a search, with logging as it is out of the box: nothing of the project reaches the output.
TEST(ParticipantPrivacy, TheWindowPrintsNothingOfTheProjectByDefault)
{
    if (qEnvironmentVariableIsSet("QT_LOGGING_RULES"))
        GTEST_SKIP() << "QT_LOGGING_RULES changes what is printed";
    const QString modelName = QStringLiteral("speaking.bin");
    QDir().mkpath(modelsFolderPath());
    QFile::remove(modelsFolderPath() + QLatin1Char('/') + modelName);
    ASSERT_TRUE(QFile::copy(test::speakingModel(), modelsFolderPath() + QLatin1Char('/') + modelName));
    const QString audioPath = test::freshDir(QStringLiteral("speech")) + QStringLiteral("/a.m4a");
    test::makeSpeech(audioPath, QStringLiteral("Hello, this is a short interview."));
    const SharedBytes audio(test::readFile(audioPath));
    Preferences::standard().setString(prefs::model, modelName);

    test::LocalHttpServer server;
    test::LocalHttpServer::Route cloud;
    cloud.contentType = "application/json";
    cloud.body = R"({"prediction_raw":{"transcription":[{"time_begin":0,"time_end":1,"transcription":"Réponse nuageuse"}]}})";
    server.route(QStringLiteral("/audio/text/audio-transcription/"), cloud);
    Preferences::standard().setString(prefs::gladiaBaseURL, server.base());
    GladiaClient gladia([] { return std::optional<QString>(QStringLiteral("clé")); });
    CloudTranscriber::install(&gladia);

    test::FakeAlerts alerts;
    UndoManager undo;
    auto content = std::make_shared<Content>(Project{});
    WorkspaceWindow window;
    window.attachToDocument(&undo);
    window.setRepresentedObject(content);
    window.show();
    QCoreApplication::processEvents();

    OutputCapture output;
    const auto transcribe = [&](qint64 id, const QString& name, const QString& model) {
        Project p = *content->project();
        Interview i = test::interview(id, name);
        i.audioData = audio;
        i.model = model;
        i.language = Language::fr;
        p.interviews.append(i);
        p.lastID = id;
        content->setProject(p);
        window.controller().interviewDialogFinished(content.get());
        return test::waitFor([&] { return !window.controller().isTranscribing(); }, 120000);
    };
    ASSERT_TRUE(transcribe(1, QStringLiteral("Entretien Mme Dupont"), modelName));
    ASSERT_TRUE(transcribe(2, QStringLiteral("Entretien M. Martin"), QStringLiteral("GladIA.bin")));
    ASSERT_EQ(content->project()->tiles.size(), 3);

    // A re-transcription of the first tile.
    window.selectRows({0});
    window.controller().transcriptAgain();
    ASSERT_TRUE(test::waitFor([&] { return content->project()->tiles.at(0).text != QStringLiteral("Bonjour à tous."); }, 120000));

    // An edit of the second tile's text, a tag and a search.
    const QModelIndex cell = window.proxy()->mapFromSource(window.tileModel()->index(1, 0));
    window.table()->setCurrentIndex(cell);
    window.table()->edit(cell);
    GrowingTextEdit* editor = nullptr;
    for (auto* e : window.table()->viewport()->findChildren<GrowingTextEdit*>())
        if (!e->isHidden())
            editor = e;
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    editor->insertPlainText(QStringLiteral("Phrase corrigée"));
    QTest::keyClick(editor, Qt::Key_Return);
    content->addTagToTiles({2}, QStringLiteral("tristesse"), nullptr);
    window.searchField()->setText(QStringLiteral("corrigée"));
    window.controller().searchInTiles();
    QCoreApplication::processEvents();
    ASSERT_EQ(content->project()->tiles.at(1).text, QStringLiteral("Phrase corrigée"));

    const QString printed = output.text();
    CloudTranscriber::install(nullptr);
    Preferences::standard().remove(prefs::gladiaBaseURL);
    Preferences::standard().remove(prefs::model);
    for (const QString& secret : {QStringLiteral("Bonjour"), QStringLiteral("Deuxième"), QStringLiteral("nuageuse"),
                                  QStringLiteral("Dupont"), QStringLiteral("Martin"), QStringLiteral("corrigée"),
                                  QStringLiteral("tristesse"), temporaryFolder()})
        EXPECT_FALSE(printed.contains(secret)) << secret.toStdString() << " in:\n" << printed.toStdString();
}

} // namespace
} // namespace quorvel
