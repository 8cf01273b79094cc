#include "CliAddFixture.h"
#include "support/DocxFixtures.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>

using namespace quorvel;

using test::CliAdd;
using test::ffmpeg;

TEST_F(CliAdd, TranscribesSpeechIntoTilesOfTheNewInterviewAndSavesTheProject)
{
    const QString media = speech(QStringLiteral("Entretien du lundi"));
    const auto r = add({media, QStringLiteral("--model"), QStringLiteral("speaking.bin")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("added interview 5")) << r.out.toStdString();
    EXPECT_TRUE(r.err.contains("transcribing")) << r.err.toStdString();

    const Project p = saved();
    ASSERT_EQ(p.interviews.size(), 2);
    const Interview& i = p.interviews[1];
    EXPECT_EQ(i.id, 5);
    EXPECT_EQ(p.lastID, 5);
    EXPECT_EQ(i.name, QStringLiteral("Entretien du lundi"));
    EXPECT_EQ(i.comment, QString());
    EXPECT_EQ(i.model, QStringLiteral("speaking.bin"));
    EXPECT_EQ(i.language, Language::fr) << "the preference's fallback";
    ASSERT_TRUE(i.audioData);
    EXPECT_FALSE(i.textData);

    // The stored audio is the normalised mono m4a.
    const QString stored = QDir(m_dir).filePath(QStringLiteral("stored.m4a"));
    test::writeFile(stored, i.audioData->toByteArray());
    const auto probe = test::runProcess(QStringLiteral("ffprobe"),
                                        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                                         QStringLiteral("stream=codec_name,channels"), QStringLiteral("-of"),
                                         QStringLiteral("csv=p=0"), stored});
    EXPECT_EQ(probe.out.trimmed(), QByteArray("aac,1"));

    // Tiles appended as a transcription delivers them: one leading and one trailing space
    // trimmed, the newest interview's id.
    ASSERT_EQ(p.tiles.size(), 3);
    EXPECT_EQ(p.tiles[0].text, QStringLiteral("déjà là"));
    EXPECT_EQ(p.tiles[1].text, QStringLiteral("Bonjour à tous."));
    EXPECT_EQ(p.tiles[1].interviewId, 5);
    EXPECT_EQ(p.tiles[1].start, 0);
    EXPECT_EQ(p.tiles[1].end, 150);
    EXPECT_EQ(p.tiles[2].text, QStringLiteral("Deuxième segment !"));
    EXPECT_EQ(p.tiles[2].start, 150);
    EXPECT_EQ(p.tiles[2].end, 324);
    EXPECT_EQ(p.tiles[2].interviewId, 5);
}

TEST_F(CliAdd, TakesTheAudioOfAMovieAndTheChosenNameAndLanguage)
{
    const QString wav = speech(QStringLiteral("voice"), QStringLiteral("wav"));
    const QString movie = QDir(m_dir).filePath(QStringLiteral("clip.mp4"));
    ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("testsrc=size=160x120:rate=10"),
            QStringLiteral("-i"), wav, QStringLiteral("-shortest"), QStringLiteral("-c:v"), QStringLiteral("mpeg4"),
            QStringLiteral("-c:a"), QStringLiteral("aac"), movie});
    SettingsPreferences().setString(prefs::model, QStringLiteral("speaking.bin"));
    const auto r = add({movie, QStringLiteral("--name"), QStringLiteral("Vidéo"), QStringLiteral("--language"),
                        QStringLiteral("de")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(movie)) << "the user's file is left alone";
    const Project p = saved();
    ASSERT_EQ(p.interviews.size(), 2);
    EXPECT_EQ(p.interviews[1].name, QStringLiteral("Vidéo"));
    EXPECT_EQ(p.interviews[1].language, Language::de);
    EXPECT_EQ(p.interviews[1].model, QStringLiteral("speaking.bin")) << "the preference's model";
    EXPECT_EQ(p.tiles.size(), 3);
}

TEST_F(CliAdd, AWordDocumentGivesOneTilePerParagraph)
{
    const QString docx = test::fixturePath(QStringLiteral("interview-fr.docx"));
    const auto r = add({docx});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const Project p = saved();
    ASSERT_EQ(p.interviews.size(), 2);
    EXPECT_EQ(p.interviews[1].name, QStringLiteral("interview-fr"));
    ASSERT_TRUE(p.interviews[1].textData);
    EXPECT_EQ(p.interviews[1].textData->toByteArray(), test::readFile(docx));
    EXPECT_FALSE(p.interviews[1].audioData);
    ASSERT_EQ(p.tiles.size(), 1 + 7);
    EXPECT_EQ(p.tiles[1].text, QStringLiteral("Entretien n° 3 — Mme Dupont"));
    EXPECT_EQ(p.tiles[7].text, QStringLiteral("Fin de l'entretien — merci."));
    for (qsizetype t = 1; t < p.tiles.size(); ++t) {
        EXPECT_EQ(p.tiles[t].interviewId, 5);
        EXPECT_FALSE(p.tiles[t].end);
    }
}

TEST_F(CliAdd, FailuresSayWhyAndLeaveTheProjectUntouched)
{
    const QString tooLong = QDir(m_dir).filePath(QStringLiteral("long.wav"));
    ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("anullsrc=r=1000:cl=mono"),
            QStringLiteral("-t"), QStringLiteral("7141"), QStringLiteral("-c:a"), QStringLiteral("pcm_u8"), tooLong});
    const QString garbage = QDir(m_dir).filePath(QStringLiteral("noise.mp3"));
    test::writeFile(garbage, QByteArray("definitely not audio"));
    const QString fine = speech(QStringLiteral("fine"));
    const QString fifo = QDir(m_dir).filePath(QStringLiteral("pipe.m4a"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString fifoDocx = QDir(m_dir).filePath(QStringLiteral("pipe.docx"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifoDocx).constData(), 0600), 0);
    // Word documents the window would keep as one "Data conversion error." tile.
    const auto docx = [&](const QString& name, const QByteArray& bytes) {
        const QString path = QDir(m_dir).filePath(name);
        test::writeFile(path, bytes);
        return path;
    };
    const QString notZip = docx(QStringLiteral("text.docx"), "just some text");
    const QString laughs = docx(QStringLiteral("laughs.docx"), test::billionLaughsDocx());
    const QString quadratic = docx(QStringLiteral("quadratic.docx"), test::quadraticBlowUpDocx());
    const QString zipBomb = docx(QStringLiteral("bomb.docx"), test::docxWithBody(test::docxParagraph(QByteArray(65 * 1024 * 1024, '0'))));
    const QString blank = docx(QStringLiteral("blank.docx"), test::docxWithBody(test::docxParagraph("  ")));
    const QByteArray dtd = "its XML declares a document type (DTD)";

    struct Case {
        QStringList arguments;
        QByteArray message;
    };
    const Case cases[] = {
        {{tooLong, QStringLiteral("--model"), QStringLiteral("speaking.bin")},
         "TOO LONG… The maximum duration is 120 min. (duration found: 119 min)"},
        {{garbage, QStringLiteral("--model"), QStringLiteral("speaking.bin")},
         "cannot prepare the audio of " + garbage.toUtf8() + ": "},
        {{fine, QStringLiteral("--model"), QStringLiteral("absent.bin")}, "Couldn't load model at "},
        {{fine}, "no model"},
        {{QDir(m_dir).filePath(QStringLiteral("missing.m4a")), QStringLiteral("--model"), QStringLiteral("speaking.bin")},
         "cannot read"},
        // Nothing that would block for ever waiting for a writer is opened.
        {{fifo, QStringLiteral("--model"), QStringLiteral("speaking.bin")}, "pipe.m4a: not a regular file"},
        {{fifoDocx}, "pipe.docx: not a regular file"},
        {{notZip}, "text.docx: not a Word document (not a zip archive)"},
        {{laughs}, dtd},
        {{quadratic}, dtd},
        {{zipBomb}, "bomb.docx: its text expands past 64 MB"},
        {{blank}, "blank.docx: the document holds no text"},
    };
    for (const Case& c : cases) {
        const auto r = add(c.arguments);
        EXPECT_EQ(r.exitCode, 1) << c.message.toStdString();
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
        EXPECT_TRUE(r.err.trimmed().split('\n').last().startsWith("quorvel-cli add: ")) << r.err.toStdString();
        EXPECT_EQ(test::readFile(m_project), m_before) << c.message.toStdString();
    }

    const auto usage = add({fine, QStringLiteral("--language"), QStringLiteral("pt")});
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_EQ(test::readFile(m_project), m_before);
}

TEST_F(CliAdd, ASignalStopsTheWorkAndLeavesTheProjectAsItWas)
{
    // Twenty minutes of silence: long enough to be caught in the middle of each step.
    const QString longAudio = QDir(m_dir).filePath(QStringLiteral("long.wav"));
    ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("anullsrc=r=16000:cl=mono"),
            QStringLiteral("-t"), QStringLiteral("1200"), longAudio});
    struct Case {
        int signal;
        QByteArray stage; // what stderr says once the step to interrupt has begun
        int status;
    };
    const Case cases[] = {
        {SIGINT, "preparing the audio", 130},
        {SIGTERM, "transcribing with speaking.bin", 143},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage.toStdString());
        const QString temporary = test::freshDir(QStringLiteral("cli tmp"));
        QProcess cli;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), temporary);
        cli.setProcessEnvironment(environment);
        cli.start(test::kCli, {QStringLiteral("add"), m_project, longAudio, QStringLiteral("--model"), QStringLiteral("speaking.bin")});
        ASSERT_TRUE(cli.waitForStarted());
        QByteArray err;
        while (!err.contains(c.stage) && cli.state() == QProcess::Running) {
            cli.waitForReadyRead(200);
            err += cli.readAllStandardError();
        }
        ASSERT_TRUE(err.contains(c.stage)) << err.toStdString();
        ::kill(pid_t(cli.processId()), c.signal);
        ASSERT_TRUE(cli.waitForFinished(60000));
        err += cli.readAllStandardError();
        EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(cli.exitCode(), c.status) << err.toStdString();
        EXPECT_TRUE(err.contains("stopped by signal")) << err.toStdString();
        EXPECT_EQ(test::readFile(m_project), m_before);
        EXPECT_EQ(QDir(temporary).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList())
            << "no temporary file stays";
    }
}
