#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QUuid>

#include <gtest/gtest.h>

namespace quorvel::test {

QString homeDir()
{
    return qEnvironmentVariable("HOME");
}

QString freshDir(const QString& hint)
{
    const QString path = homeDir() + QStringLiteral("/") + hint + QStringLiteral("-")
                         + QUuid::createUuid().toString(QUuid::Id128).left(12);
    QDir().mkpath(path);
    return path;
}

QString fixturePath(const QString& name)
{
    return QStringLiteral(QUORVEL_TEST_FIXTURES "/") + name;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    return f.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
}

TemporaryFolderOverride::TemporaryFolderOverride(const QString& hint)
    : m_path(freshDir(hint)), m_saved(qgetenv("TMPDIR"))
{
    qputenv("TMPDIR", QFile::encodeName(m_path));
}

TemporaryFolderOverride::~TemporaryFolderOverride()
{
    if (m_saved.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", m_saved);
}

ProcessResult runProcess(const QString& program, const QStringList& arguments, const QByteArray& input,
                         int timeoutMs)
{
    ProcessResult r;
    QProcess p;
    p.start(program, arguments);
    r.started = p.waitForStarted(10000);
    if (!r.started)
        return r;
    if (!input.isEmpty())
        p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

} // namespace quorvel::test
