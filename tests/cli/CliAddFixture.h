#pragma once

#include "document/ProjectFile.h"
#include "platform/PreferenceKeys.h"
#include "platform/Preferences.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace quorvel::test {

inline const QString kCli = QStringLiteral(QUORVEL_BINARY_DIR "/src/cli/quorvel-cli");

inline void ffmpeg(const QStringList& arguments)
{
    const auto r = test::runProcess(QStringLiteral("ffmpeg"),
                                    QStringList{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                                                QStringLiteral("-nostdin")}
                                        + arguments);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
}

inline QString modelsFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(QStringLiteral("models"));
}

// quorvel-cli add, run as a user would, with the test process's HOME (models, preferences).
class CliAdd : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        QDir().mkpath(modelsFolder());
        // Says " Bonjour à tous." (0 to 150) and " Deuxième segment !" (150 to 324) whatever it hears.
        const auto r = test::runProcess(QStringLiteral(QUORVEL_SOURCE_DIR "/tools/make-fixture-model"),
                                        {QDir(modelsFolder()).filePath(QStringLiteral("speaking.bin"))});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    }

    void SetUp() override
    {
        m_dir = test::freshDir(QStringLiteral("cli add"));
        m_project = QDir(m_dir).filePath(QStringLiteral("Projet.quorvel"));
        // An existing project: one interview (id 4) with one tile.
        Project p;
        p.client = QStringLiteral("Client");
        p.projectName = QStringLiteral("Projet");
        Interview old;
        old.id = 4;
        old.name = QStringLiteral("Ancien");
        p.interviews << old;
        Tile tile;
        tile.interviewId = 4;
        tile.text = QStringLiteral("déjà là");
        p.tiles << tile;
        p.lastID = 4;
        QString error;
        ASSERT_TRUE(writeProjectFile(p, m_project, &error)) << error.toStdString();
        m_before = test::readFile(m_project);
        SettingsPreferences().remove(prefs::model);
        SettingsPreferences().remove(prefs::language);
    }

    QString speech(const QString& name, const QString& extension = QStringLiteral("m4a"))
    {
        const QString wav = QDir(m_dir).filePath(name + QStringLiteral(".speech.wav"));
        const auto r = test::runProcess(QStringLiteral("espeak-ng"), {QStringLiteral("-v"), QStringLiteral("fr"),
                                                                     QStringLiteral("-w"), wav,
                                                                     QStringLiteral("Bonjour à tous, voici un essai.")});
        EXPECT_EQ(r.exitCode, 0);
        const QString out = QDir(m_dir).filePath(name + QLatin1Char('.') + extension);
        ffmpeg({QStringLiteral("-i"), wav, QStringLiteral("-ac"), QStringLiteral("2"), out});
        return out;
    }

    test::ProcessResult add(const QStringList& arguments)
    {
        return test::runProcess(kCli, QStringList{QStringLiteral("add"), m_project} + arguments);
    }

    Project saved() const
    {
        auto read = readProjectFile(m_project);
        EXPECT_TRUE(read) << read.error.toStdString();
        return read ? *read.project : Project{};
    }

    QString m_dir;
    QString m_project;
    QByteArray m_before;
};
} // namespace quorvel::test
