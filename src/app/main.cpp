#include "app/AppDelegate.h"
#include "platform/InterfaceLanguage.h"
#include "platform/Preferences.h"
#include "platform/TemporaryFiles.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quorvel"));
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quorvel"));
    QApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("quorvel"));

    // One language for every text, chosen before the first window or alert is made.
    quorvel::installInterfaceLanguage(quorvel::interfaceLanguageForThisProcess(quorvel::Preferences::standard()));

    // Copies of recordings left by a run that was killed or crashed.
    quorvel::removeStaleTemporaryFiles();

    quorvel::AppDelegate delegate;
    delegate.applicationWillFinishLaunching();
    delegate.applicationDidFinishLaunching(QApplication::arguments().mid(1));
    const int status = QApplication::exec();
    delegate.applicationWillTerminate();
    return status;
}
