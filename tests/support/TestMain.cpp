#include "platform/InterfaceLanguage.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

// Every test process gets its own HOME and XDG folders, so preferences, documents, models and
// keychain fallbacks never touch the developer's own, and parallel test processes never meet.
// A test that runs this program as a child application of its own can hand it its HOME in
// QUORVEL_TEST_HOME, so that both find the same data folders (the recovery folder, say).
int main(int argc, char** argv)
{
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/quorvel-test-XXXXXX"));
    if (!home.isValid())
        return 3;
    const QByteArray given = qgetenv("QUORVEL_TEST_HOME");
    const QByteArray h = given.isEmpty() ? home.path().toLocal8Bit() : given;
    qputenv("HOME", h);
    qputenv("XDG_CONFIG_HOME", h + "/.config");
    qputenv("XDG_DATA_HOME", h + "/.local/share");
    qputenv("XDG_CACHE_HOME", h + "/.cache");
    qputenv("XDG_DOCUMENTS_DIR", h + "/Documents");
    qputenv("XDG_RUNTIME_DIR", h + "/runtime");
    const QString runtime = QString::fromLocal8Bit(h) + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // Tests read English texts, whatever the developer's own language; child programs (the
    // command-line tool, the application) inherit the choice. A test of the French interface
    // switches on its own (ScopedInterfaceLanguage).
    qputenv("LANGUAGE", "en");

    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvel"));
    QCoreApplication::setApplicationName(QStringLiteral("Quorvel"));
    if (!quorvel::installInterfaceLanguage(quorvel::InterfaceLanguage::English))
        return 4;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
