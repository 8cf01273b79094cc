#include "support/TestSupport.h"

#include "platform/TemporaryFiles.h"

#include <QDateTime>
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

QByteArray readFileIfAny(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
}

void writeOldFile(const QString& path, const QByteArray& bytes)
{
    writeFile(path, bytes);
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite)
        || !f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime))
        ADD_FAILURE() << "cannot date " << path.toStdString();
}

TemporaryFolderOverride::TemporaryFolderOverride(const QString& hint)
    : m_path(freshDir(hint))
    , m_saved(qgetenv("TMPDIR"))
    , m_savedRuntime(qgetenv("XDG_RUNTIME_DIR"))
{
    QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("TMPDIR", QFile::encodeName(m_path));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_path));
    m_private = temporaryFolder();
}

TemporaryFolderOverride::~TemporaryFolderOverride()
{
    const auto restore = [](const char* name, const QByteArray& value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    restore("TMPDIR", m_saved);
    restore("XDG_RUNTIME_DIR", m_savedRuntime);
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
