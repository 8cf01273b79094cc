#include "support/MemorySecretStore.h"
#include "support/RecordingAlerts.h"
#include "platform/PreferenceKeys.h"
#include "speechmodels/Downloader.h"
#include "speechmodels/SettingsViewController.h"

#include "speechmodels/HubFixture.h"
#include "support/LocalHttpServer.h"
#include "support/TestWait.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>

#include <gtest/gtest.h>

using namespace quorvel;
using quorvel::test::LocalHttpServer;

namespace {

// Keeps what a window would show.
class FakeSettingsView final : public SettingsView {
public:
    QString actionLabel;
    QStringList languages, models, skips;
    QString language, model, playerBW, playerFW;
    bool ticked[4] = {false, false, false, false};
    std::optional<QString> key;
    bool progressHidden = false;
    double progress = -1;
    int reloads = 0;
    QStringList opened, revealed;
    bool fileViewer = true; // whether a file manager answers
    QString catalogueError;
    QStringList interfaceLanguages;
    int interfaceLanguage = -1;

    void setActionLabel(const QString& text) override { actionLabel = text; }
    void setLanguageItems(const QStringList& titles) override { languages = titles; }
    void selectLanguage(const QString& title) override { select(languages, language, title); }
    void setInterfaceLanguageItems(const QStringList& titles) override { interfaceLanguages = titles; }
    void selectInterfaceLanguage(int index) override { interfaceLanguage = index; }
    void setModelItems(const QStringList& titles) override
    {
        models = titles;
        model = titles.value(0);
    }
    void selectModel(const QString& title) override { select(models, model, title); }
    void setSkipItems(const QStringList& titles) override
    {
        skips = titles;
        playerBW = playerFW = titles.value(0);
    }
    void selectPlayerBW(const QString& title) override { select(skips, playerBW, title); }
    void selectPlayerFW(const QString& title) override { select(skips, playerFW, title); }
    void setCopyOption(int tag, bool on) override { ticked[tag] = on; }
    void setGladiaKey(const QString& k) override { key = k; }
    void setProgressHidden(bool hidden) override { progressHidden = hidden; }
    void setProgressValue(double value) override { progress = value; }
    void reloadCatalogue() override { ++reloads; }
    void setCatalogueError(const QString& reason) override { catalogueError = reason; }
    bool openFolder(const QString& path) override
    {
        opened << path;
        return fileViewer;
    }
    bool revealPath(const QString& path) override
    {
        revealed << path;
        return fileViewer;
    }

private:
    static void select(const QStringList& items, QString& selected, const QString& title)
    {
        if (items.contains(title))
            selected = title;
    }
};

using test::MemorySecretStore;

struct Screen {
    LocalHttpServer server;
    test::Hub hub = test::serveHub(server);
    SettingsPreferences prefs{test::freshDir(QStringLiteral("prefs")) + QStringLiteral("/p.ini")};
    MemorySecretStore secrets;
    QString folder = test::freshDir(QStringLiteral("docs")) + QStringLiteral("/models");
    FakeSettingsView view;
    std::unique_ptr<SettingsViewController> controller;

    Screen() { prefs.setString(prefs::modelHubBaseURL, server.base()); }
    void load()
    {
        controller = std::make_unique<SettingsViewController>(view, prefs, secrets);
        controller->setModelsFolder(folder);
        controller->viewDidLoad();
    }
};

} // namespace

TEST(SettingsViewController, WithNothingStoredShowsTheFallbacks)
{
    QCoreApplication::setApplicationVersion(QStringLiteral("2.4.1"));
    Screen s;
    s.load();
    QCoreApplication::setApplicationVersion(QString());
    EXPECT_EQ(s.view.actionLabel, QStringLiteral("Quorvel - version 2.4.1"));
    EXPECT_EQ(s.view.languages, (QStringList{QStringLiteral("fr"), QStringLiteral("en"), QStringLiteral("es"),
                                              QStringLiteral("de"), QStringLiteral("it")}));
    EXPECT_EQ(s.view.language, QStringLiteral("fr"));
    EXPECT_TRUE(s.view.models.isEmpty()) << "no models folder yet";
    EXPECT_EQ(s.view.playerBW, QStringLiteral("5"));
    EXPECT_EQ(s.view.playerFW, QStringLiteral("5"));
    EXPECT_EQ(s.view.skips.join(QLatin1Char(',')), QStringLiteral("5,10,15,30,45,60,75,90"));
    for (bool ticked : s.view.ticked)
        EXPECT_TRUE(ticked);
    EXPECT_FALSE(s.view.key.has_value());
    EXPECT_TRUE(s.view.progressHidden);
    EXPECT_GE(s.view.reloads, 1);
    EXPECT_EQ(s.controller->numberOfRows(), 6);
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(s.controller->objectValue(QStringLiteral("downcell"), row), QStringLiteral("icloud.and.arrow.down"));
}

TEST(SettingsViewController, ShowsWhatIsStored)
{
    Screen s;
    s.prefs.setString(prefs::language, QStringLiteral("de"));
    s.prefs.setString(prefs::model, QStringLiteral("ggml-small.bin"));
    s.prefs.setString(prefs::playerBW, QStringLiteral("10"));
    s.prefs.setString(prefs::playerFW, QStringLiteral("7")); // no such item: the pop-up keeps its first
    s.prefs.setBoolean(prefs::checkComment, true);
    s.prefs.setString(prefs::gladiaKey, QStringLiteral("old-clear-key"));
    QDir().mkpath(s.folder);
    test::writeFile(s.folder + QStringLiteral("/ggml-small.bin"), QByteArray(466, 's'));
    test::writeFile(s.folder + QStringLiteral("/ggml-tiny.bin"), QByteArray(75, 't'));
    QDir().mkpath(s.folder + QStringLiteral("/ggml-tiny-encoder.mlmodelc"));
    s.load();

    EXPECT_EQ(s.view.language, QStringLiteral("de"));
    EXPECT_EQ(s.view.models, (QStringList{QStringLiteral("ggml-tiny"), QStringLiteral("ggml-small")}));
    EXPECT_EQ(s.view.model, QStringLiteral("ggml-small"));
    EXPECT_EQ(s.view.playerBW, QStringLiteral("10"));
    EXPECT_EQ(s.view.playerFW, QStringLiteral("5"));
    EXPECT_TRUE(s.view.ticked[0]);
    EXPECT_FALSE(s.view.ticked[1]);
    // The key shows, and has left the preferences file for the secret store.
    EXPECT_EQ(s.view.key, QStringLiteral("old-clear-key"));
    EXPECT_FALSE(s.prefs.contains(prefs::gladiaKey));
    EXPECT_EQ(s.secrets.values.value(prefs::gladiaKey), QStringLiteral("old-clear-key"));

    // A stored model whose file is gone selects nothing and stays stored.
    QFile::remove(s.folder + QStringLiteral("/ggml-small.bin"));
    s.load();
    EXPECT_EQ(s.view.models, QStringList{QStringLiteral("ggml-tiny")});
    EXPECT_EQ(s.prefs.string(prefs::model), QStringLiteral("ggml-small.bin"));
}

TEST(SettingsViewController, EachControlStoresItsValueAtOnce)
{
    Screen s;
    s.load();
    s.controller->changeLang(QStringLiteral("en"));
    EXPECT_EQ(s.prefs.string(prefs::language), QStringLiteral("en"));
    s.controller->changeModel(QStringLiteral("ggml-tiny"));
    EXPECT_EQ(s.prefs.string(prefs::model), QStringLiteral("ggml-tiny.bin"));
    s.controller->changePlayerBWFW(0, QStringLiteral("10"));
    s.controller->changePlayerBWFW(1, QStringLiteral("45"));
    s.controller->changePlayerBWFW(2, QStringLiteral("90"));
    EXPECT_EQ(s.prefs.string(prefs::playerBW), QStringLiteral("10"));
    EXPECT_EQ(s.prefs.string(prefs::playerFW), QStringLiteral("45"));

    s.controller->exportOptions(1, false);
    EXPECT_TRUE(s.prefs.contains(prefs::checkComment));
    EXPECT_TRUE(s.prefs.boolean(prefs::checkComment));
    s.controller->exportOptions(1, true);
    EXPECT_FALSE(s.prefs.boolean(prefs::checkComment));
    s.controller->exportOptions(3, false);
    EXPECT_TRUE(s.prefs.boolean(prefs::checkNotes));
    s.controller->exportOptions(4, false);
    EXPECT_FALSE(s.prefs.boolean(prefs::checkInterview) || s.prefs.boolean(prefs::checkCategory));

    s.controller->gladIAKeyAction(QStringLiteral("gl-typed"));
    EXPECT_EQ(s.secrets.values.value(prefs::gladiaKey), QStringLiteral("gl-typed"));
    EXPECT_FALSE(s.prefs.contains(prefs::gladiaKey)) << "never in the preferences file";
    s.controller->gladIAKeyAction(QString());
    EXPECT_EQ(s.secrets.values.value(prefs::gladiaKey, QStringLiteral("absent")), QString());
}

TEST(SettingsViewController, TheCatalogueTableShowsNameSizeAndState)
{
    Screen s;
    QDir().mkpath(s.folder);
    test::writeFile(s.folder + QStringLiteral("/ggml-tiny.bin"), "t");
    s.load();
    QLocale::setDefault(QLocale(QLocale::English));
    const int tiny = 5, large = 3;
    EXPECT_EQ(s.controller->objectValue(QStringLiteral("namecell"), tiny), QStringLiteral("ggml-tiny"));
    EXPECT_EQ(s.controller->objectValue(QStringLiteral("sizecell"), tiny), QStringLiteral("77.7 MB"));
    EXPECT_EQ(s.controller->objectValue(QStringLiteral("sizecell"), 0), QStringLiteral("148 MB"));
    EXPECT_EQ(s.controller->objectValue(QStringLiteral("sizecell"), large), QStringLiteral("3,090 MB"));
    EXPECT_EQ(s.controller->objectValue(QStringLiteral("downcell"), tiny), QStringLiteral("checkmark.circle.fill"));
    EXPECT_EQ(s.controller->objectValue(QStringLiteral("downcell"), 0), QStringLiteral("icloud.and.arrow.down"));
    EXPECT_FALSE(s.controller->objectValue(QStringLiteral("other"), tiny).isValid());
    EXPECT_FALSE(s.controller->objectValue(QStringLiteral("namecell"), 6).isValid());
    QLocale::setDefault(QLocale::c());
}

TEST(SettingsViewController, ADoubleClickDownloadsTheRowAndRefreshesTheScreen)
{
    Screen s;
    s.load();
    ASSERT_EQ(s.controller->objectValue(QStringLiteral("namecell"), 1), QStringLiteral("ggml-base-encoder.mlmodelc"));

    // An encoder archive: unpacked, its row checked, the model pop-up unchanged.
    const int reloads = s.view.reloads;
    s.controller->doubleClickOnResultRow(1);
    ASSERT_TRUE(test::waitFor([&] { return s.view.reloads > reloads && s.view.progressHidden; }));
    EXPECT_EQ(s.view.progress, 1.0);
    EXPECT_TRUE(s.view.models.isEmpty());
    EXPECT_EQ(s.controller->objectValue(QStringLiteral("downcell"), 1), QStringLiteral("checkmark.circle.fill"));
    EXPECT_TRUE(QFileInfo(s.folder + QStringLiteral("/ggml-base-encoder.mlmodelc")).isDir());
    EXPECT_FALSE(QFileInfo::exists(s.folder + QStringLiteral("/ggml-base-encoder.mlmodelc.zip")));

    // A model file: the pop-up gains it.
    s.view.progressHidden = false;
    s.controller->doubleClickOnResultRow(5);
    ASSERT_TRUE(test::waitFor([&] { return s.view.models == QStringList{QStringLiteral("ggml-tiny")}; }));
    EXPECT_EQ(test::readFile(s.folder + QStringLiteral("/ggml-tiny.bin")), s.hub.tiny);
    EXPECT_TRUE(s.view.progressHidden);

    // A failed download leaves the progress bar as it was; rows that do not exist start nothing.
    s.view.progressHidden = true;
    s.view.progress = 0.5;
    s.controller->doubleClickOnResultRow(4); // ggml-small: the hub answers 404
    ASSERT_TRUE(test::waitFor([&] { return s.controller->downloader()->tasks().isEmpty() && !s.view.progressHidden; }));
    test::waitFor([] { return false; }, 200);
    EXPECT_FALSE(s.view.progressHidden);
    EXPECT_FALSE(QFileInfo::exists(s.folder + QStringLiteral("/ggml-small.bin")));
    s.controller->doubleClickOnResultRow(-1);
    s.controller->doubleClickOnResultRow(6);
    EXPECT_TRUE(s.controller->downloader()->tasks().isEmpty());
}

TEST(SettingsViewController, OpenFolderShowsTheModelsFolderOrRevealsWhereItWillBe)
{
    test::RecordingAlerts alerts;
    Screen s;
    s.load();
    s.controller->openFolder();
    EXPECT_EQ(s.view.revealed, QStringList{s.folder});
    QDir().mkpath(s.folder);
    s.controller->openFolder();
    EXPECT_EQ(s.view.opened, QStringList{s.folder});
    EXPECT_TRUE(alerts.alerts.empty());

    // No file manager: an alert says so and names the folder, rather than nothing happening.
    s.view.fileViewer = false;
    s.controller->openFolder();
    ASSERT_EQ(alerts.alerts.size(), 1u);
    EXPECT_EQ(alerts.alerts[0].first, QStringLiteral("The models folder could not be opened"));
    EXPECT_TRUE(alerts.alerts[0].second.contains(QDir::toNativeSeparators(s.folder)));
}

TEST(SettingsViewController, AnUnreachableCatalogueSaysWhyAndARetryFetchesItAgain)
{
    Screen s;
    s.server.route(test::hubTreePath, LocalHttpServer::Route{503, "busy", true, false, {}, "text/plain"});
    s.load();
    EXPECT_EQ(s.controller->numberOfRows(), 0);
    EXPECT_TRUE(s.view.catalogueError.contains(QStringLiteral("503"))) << s.view.catalogueError.toStdString();

    test::serveHub(s.server);
    const int reloads = s.view.reloads;
    s.controller->retryCatalogue();
    EXPECT_EQ(s.controller->numberOfRows(), 6);
    EXPECT_TRUE(s.view.catalogueError.isEmpty());
    EXPECT_EQ(s.view.reloads, reloads + 1);
}
