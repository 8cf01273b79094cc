#pragma once

#include <QByteArray>
#include <QString>

namespace quorvel::test {

// The temporary folder the test process uses as HOME; removed when the process ends.
QString homeDir();
// A fresh empty folder under homeDir(), unique for each call.
QString freshDir(const QString& hint = QStringLiteral("t"));
QString fixturePath(const QString& name);
QByteArray readFile(const QString& path);
// The content of a file, or nothing when it cannot be read (no test failure).
QByteArray readFileIfAny(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);
// A file as a program that ran before this one left it: last written an hour ago.
void writeOldFile(const QString& path, const QByteArray& bytes);

// Points TMPDIR (and so QDir::tempPath()) and XDG_RUNTIME_DIR at a fresh folder for as long as
// it lives, then puts the previous values back. path() is the application's private temporary
// folder inside it, where every temporary file of the code under test goes.
class TemporaryFolderOverride {
public:
    explicit TemporaryFolderOverride(const QString& hint);
    ~TemporaryFolderOverride();
    TemporaryFolderOverride(const TemporaryFolderOverride&) = delete;
    TemporaryFolderOverride& operator=(const TemporaryFolderOverride&) = delete;
    const QString& path() const { return m_private; }
    const QString& base() const { return m_path; }

private:
    QString m_path;
    QString m_private;
    QByteArray m_saved;
    QByteArray m_savedRuntime;
};

struct ProcessResult {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    bool started = false;
};
// Runs a program with an argument vector (no shell) and waits up to timeoutMs.
ProcessResult runProcess(const QString& program, const QStringList& arguments,
                         const QByteArray& input = {}, int timeoutMs = 120000);

} // namespace quorvel::test
