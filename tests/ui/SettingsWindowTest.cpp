#include "support/MemorySecretStore.h"
#include "platform/PreferenceKeys.h"
#include "speechmodels/Downloader.h"
#include "speechmodels/SettingsViewController.h"
#include "ui/SettingsCatalogueModel.h"
#include "ui/SettingsWindow.h"

#include "speechmodels/HubFixture.h"
#include "support/LocalHttpServer.h"
#include "support/TestWait.h"
#include "support/TestSupport.h"

#include <QEvent>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QScreen>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>

using namespace quorvel;
using quorvel::test::LocalHttpServer;

namespace {

using test::MemorySecretStore;

template<typename W> W* child(QWidget& window, const char* name)
{
    W* w = window.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

void choose(QComboBox* pop, const QString& title)
{
    const int index = pop->findText(title);
    ASSERT_GE(index, 0) << title.toStdString();
    pop->setCurrentIndex(index);
    Q_EMIT pop->activated(index); // what a user's pick sends
}

} // namespace

TEST(SettingsWindow, ShowsTheStoredSettingsAndStoresEachChange)
{
    LocalHttpServer server;
    test::serveHub(server);
    SettingsPreferences prefs(test::freshDir(QStringLiteral("prefs")) + QStringLiteral("/p.ini"));
    prefs.setString(prefs::modelHubBaseURL, server.base());
    prefs.setString(prefs::playerFW, QStringLiteral("30"));
    prefs.setBoolean(prefs::checkNotes, true);
    MemorySecretStore secrets;
    secrets.values.insert(prefs::gladiaKey, QStringLiteral("gl-secret"));

    SettingsWindow window(nullptr, prefs, secrets);
    window.controller().setModelsFolder(test::freshDir(QStringLiteral("docs")) + QStringLiteral("/models"));
    window.load();
    window.show();

    EXPECT_EQ(child<QComboBox>(window, "langPop")->currentText(), QStringLiteral("Français (fr)"));
    EXPECT_EQ(child<QComboBox>(window, "langPop")->count(), 5);
    EXPECT_EQ(child<QComboBox>(window, "modelPop")->count(), 0);
    EXPECT_EQ(child<QComboBox>(window, "playerBW")->currentText(), QStringLiteral("5"));
    EXPECT_EQ(child<QComboBox>(window, "playerFW")->currentText(), QStringLiteral("30"));
    EXPECT_EQ(child<QComboBox>(window, "playerBW")->count(), 8);
    EXPECT_TRUE(child<QCheckBox>(window, "checkInterview")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(window, "checkNotes")->isChecked());
    QLineEdit* key = child<QLineEdit>(window, "gladIA");
    EXPECT_EQ(key->text(), QStringLiteral("gl-secret"));
    EXPECT_EQ(key->echoMode(), QLineEdit::Password) << "the key is never shown in the clear";
    EXPECT_TRUE(child<QProgressBar>(window, "progress")->isHidden());
    EXPECT_TRUE(child<QLabel>(window, "actionLabel")->text().startsWith(QStringLiteral("Quorvel - version ")));

    QTableView* table = child<QTableView>(window, "tableView");
    QAbstractItemModel* model = table->model();
    ASSERT_EQ(model->rowCount(), 6);
    ASSERT_EQ(model->columnCount(), 3);
    EXPECT_EQ(model->index(5, 0).data().toString(), QStringLiteral("ggml-tiny"));
    EXPECT_EQ(model->index(5, 1).data().toString(), QStringLiteral("77.7 MB"));
    EXPECT_EQ(model->index(5, 2).data(Qt::UserRole).toString(), QStringLiteral("icloud.and.arrow.down"));
    EXPECT_FALSE(model->index(5, 2).data(Qt::DecorationRole).value<QIcon>().isNull());

    choose(child<QComboBox>(window, "langPop"), QStringLiteral("Italiano (it)"));
    EXPECT_EQ(prefs.string(prefs::language), QStringLiteral("it"));
    choose(child<QComboBox>(window, "playerBW"), QStringLiteral("10"));
    EXPECT_EQ(prefs.string(prefs::playerBW), QStringLiteral("10"));
    child<QCheckBox>(window, "checkComment")->click();
    EXPECT_TRUE(prefs.boolean(prefs::checkComment));
    child<QCheckBox>(window, "checkComment")->click();
    EXPECT_FALSE(prefs.boolean(prefs::checkComment));

    key->setText(QStringLiteral("gl-new"));
    Q_EMIT key->editingFinished();
    EXPECT_EQ(secrets.values.value(prefs::gladiaKey), QStringLiteral("gl-new"));
    EXPECT_FALSE(prefs.contains(prefs::gladiaKey));
}

namespace {
struct ShowSpy : QObject {
    bool shown = false;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            shown = true;
        return false;
    }
};
} // namespace

TEST(SettingsWindow, DoubleClickDownloadsAModelIntoThePopUpAndOpensItsFolder)
{
    LocalHttpServer server;
    const test::Hub hub = test::serveHub(server);
    SettingsPreferences prefs(test::freshDir(QStringLiteral("prefs")) + QStringLiteral("/p.ini"));
    prefs.setString(prefs::modelHubBaseURL, server.base());
    MemorySecretStore secrets;
    const QString folder = test::freshDir(QStringLiteral("docs")) + QStringLiteral("/models");

    SettingsWindow window(nullptr, prefs, secrets);
    QList<QUrl> opened;
    window.setUrlOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    window.controller().setModelsFolder(folder);
    window.load();
    window.show();

    // Before any download the folder is not there: its parent is shown instead.
    child<QPushButton>(window, "openFolder")->click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.last(), QUrl::fromLocalFile(QFileInfo(folder).absolutePath()));

    QTableView* table = child<QTableView>(window, "tableView");
    QComboBox* modelPop = child<QComboBox>(window, "modelPop");
    // A local download can finish before the test looks, so the bar's showing is recorded as it happens.
    ShowSpy progressShown;
    child<QProgressBar>(window, "progress")->installEventFilter(&progressShown);
    Q_EMIT table->doubleClicked(table->model()->index(5, 0));
    ASSERT_TRUE(test::waitFor([&] { return modelPop->count() == 1; }));
    EXPECT_TRUE(progressShown.shown);
    EXPECT_EQ(modelPop->itemText(0), QStringLiteral("ggml-tiny"));
    EXPECT_TRUE(child<QProgressBar>(window, "progress")->isHidden());
    EXPECT_EQ(table->model()->index(5, 2).data(Qt::UserRole).toString(), QStringLiteral("checkmark.circle.fill"));
    EXPECT_EQ(test::readFile(folder + QStringLiteral("/ggml-tiny.bin")), hub.tiny);

    choose(modelPop, QStringLiteral("ggml-tiny"));
    EXPECT_EQ(prefs.string(prefs::model), QStringLiteral("ggml-tiny.bin"));

    child<QPushButton>(window, "openFolder")->click();
    EXPECT_EQ(opened.last(), QUrl::fromLocalFile(folder));
}

TEST(SettingsWindow, OneWindowOpensFromThePreferencesAction)
{
    LocalHttpServer server;
    test::serveHub(server);
    Preferences::standard().setString(prefs::modelHubBaseURL, server.base());
    QWidget mainWindow;
    QAction* action = makeSettingsAction(&mainWindow);
    EXPECT_TRUE(action->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Comma)));
    action->trigger();
    SettingsWindow* first = showSettingsWindow(&mainWindow);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(showSettingsWindow(&mainWindow), first) << "a second call raises the open window";
    EXPECT_EQ(first->findChild<QTableView*>(QStringLiteral("tableView"))->model()->rowCount(), 6);
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Preferences::standard().remove(prefs::modelHubBaseURL);
}

TEST(SettingsWindow, OpensOnScreenCentredOnItsWindowAndEscapeOrCloseDismissesIt)
{
    LocalHttpServer server;
    test::serveHub(server);
    Preferences::standard().setString(prefs::modelHubBaseURL, server.base());
    QWidget mainWindow;
    const QRect available = mainWindow.screen()->availableGeometry();
    mainWindow.setGeometry(QRect(available.topLeft() + QPoint(40, 40), QSize(700, 500)));
    mainWindow.show();

    for (const bool byEscape : {true, false}) {
        SCOPED_TRACE(byEscape ? "Escape" : "Close button");
        QPointer<SettingsWindow> window = showSettingsWindow(&mainWindow);
        EXPECT_TRUE(available.contains(window->frameGeometry())) << "the whole window is on the screen";
        EXPECT_LE(window->height(), available.height());
        // Centred on the window that opened it, as far as the screen allows.
        EXPECT_LE((window->frameGeometry().center() - mainWindow.frameGeometry().center()).manhattanLength(),
                  std::max(0, window->frameGeometry().height() - mainWindow.frameGeometry().height()) + 4);
        if (byEscape)
            QTest::keyClick(window->findChild<QComboBox*>(QStringLiteral("playerBW")), Qt::Key_Escape);
        else
            child<QPushButton>(*window, "closeButton")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull());
    }
    Preferences::standard().remove(prefs::modelHubBaseURL);
}

TEST(SettingsWindow, AFailedCatalogueSaysWhyInPlaceOfTheTableUntilARetrySucceeds)
{
    LocalHttpServer server; // nothing served yet: the hub answers 404
    SettingsPreferences prefs(test::freshDir(QStringLiteral("prefs")) + QStringLiteral("/p.ini"));
    prefs.setString(prefs::modelHubBaseURL, server.base());
    MemorySecretStore secrets;
    SettingsWindow window(nullptr, prefs, secrets);
    window.controller().setModelsFolder(test::freshDir(QStringLiteral("docs")) + QStringLiteral("/models"));
    window.load();
    window.show();

    QLabel* reason = child<QLabel>(window, "catalogueError");
    QTableView* table = child<QTableView>(window, "tableView");
    EXPECT_TRUE(reason->isVisible());
    EXPECT_FALSE(table->isVisible());
    EXPECT_TRUE(reason->text().contains(QStringLiteral("404"))) << reason->text().toStdString();

    test::serveHub(server);
    child<QPushButton>(window, "retryCatalogue")->click();
    EXPECT_FALSE(reason->isVisible());
    EXPECT_TRUE(table->isVisible());
    EXPECT_EQ(table->model()->rowCount(), 6);
}

TEST(SettingsWindow, TheInterfaceLanguageIsKeptForTheNextStartAndTheWindowSaysSo)
{
    LocalHttpServer server;
    test::serveHub(server);
    SettingsPreferences prefs(test::freshDir(QStringLiteral("prefs")) + QStringLiteral("/p.ini"));
    prefs.setString(prefs::modelHubBaseURL, server.base());
    MemorySecretStore secrets;
    const auto open = [&] {
        auto window = std::make_unique<SettingsWindow>(nullptr, prefs, secrets);
        window->controller().setModelsFolder(test::freshDir(QStringLiteral("docs")) + QStringLiteral("/models"));
        window->load();
        window->show();
        return window;
    };

    auto window = open();
    QComboBox* pop = child<QComboBox>(*window, "interfaceLanguagePop");
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->currentText(), QStringLiteral("System"));
    EXPECT_EQ(pop->count(), 3);
    QLabel* note = child<QLabel>(*window, "interfaceLanguageNote");
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), QStringLiteral("Applies the next time Quorvel starts."));

    pop->setFocus();
    QTest::keyClick(pop, Qt::Key_Down);
    QTest::keyClick(pop, Qt::Key_Down);
    EXPECT_EQ(pop->currentText(), QStringLiteral("Français"));
    EXPECT_EQ(prefs.string(prefs::interfaceLanguage), QStringLiteral("fr"));
    EXPECT_EQ(prefs.string(prefs::language), std::nullopt) << "the transcription language is another setting";

    window = open();
    pop = child<QComboBox>(*window, "interfaceLanguagePop");
    EXPECT_EQ(pop->currentText(), QStringLiteral("Français"));
    pop->setFocus();
    QTest::keyClick(pop, Qt::Key_Up);
    EXPECT_EQ(prefs.string(prefs::interfaceLanguage), QStringLiteral("en"));
    QTest::keyClick(pop, Qt::Key_Up);
    EXPECT_FALSE(prefs.contains(prefs::interfaceLanguage)) << "System follows the system again";
}
