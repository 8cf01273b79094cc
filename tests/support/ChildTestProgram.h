#pragma once

#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QtCore/qtestsupport_core.h>

#include <csignal>
#include <utility>

namespace quorvel::test {

// This test program started again as a second application, running only the child test named by
// the filter. The child does its part (opens a project, edits it) and prints a word once it is
// ready to be asked or killed. It gets a temporary folder of its own, so that its files never mix
// with ours, and the environment given (which tells the child what to open).
class ChildTestProgram {
public:
    ChildTestProgram(const QString& childTests, const QList<std::pair<QString, QString>>& environment)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : environment)
            env.insert(name, value);
        env.insert(QStringLiteral("TMPDIR"), freshDir(QStringLiteral("child-tmp")));
        m_process.setProcessEnvironment(env);
        m_process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + childTests});
        m_process.waitForStarted();
    }
    ~ChildTestProgram()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(30000);
        }
    }
    ChildTestProgram(const ChildTestProgram&) = delete;
    ChildTestProgram& operator=(const ChildTestProgram&) = delete;

    // True once the child has said `word` and still runs; false when it ended first or stayed
    // silent for timeoutMs (errors() then says why).
    bool waitToSay(const QByteArray& word, int timeoutMs = 120000)
    {
        const bool answered = QTest::qWaitFor([&] {
            m_said += m_process.readAllStandardOutput();
            return m_said.contains(word) || m_process.state() != QProcess::Running;
        }, timeoutMs);
        return answered && m_said.contains(word) && m_process.state() == QProcess::Running;
    }
    std::string errors() { return m_process.readAllStandardError().toStdString(); }
    qint64 processId() const { return m_process.processId(); }
    // Ends it as a crash or the user's kill would, and waits for it: true when it died of it.
    bool killHard()
    {
        ::kill(pid_t(m_process.processId()), SIGKILL);
        return m_process.waitForFinished(30000) && m_process.exitStatus() == QProcess::CrashExit;
    }

private:
    QProcess m_process;
    QByteArray m_said;
};

} // namespace quorvel::test
