#include "RecordingExportView.h"
#include "document/ProjectFile.h"
#include "platform/Preferences.h"
#include "support/RecordingAlerts.h"
#include "support/ScriptedFilePanels.h"
#include "support/TestSupport.h"
#include "support/TestWait.h"
#include "workspace/ExportController.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::RecordingExportView;
using Scope = ExportView::Scope;

// Three interviews: "Anne" (id 4) with tiles 0-2, "Bob / 2" (id 7) with tiles 3-4, and "Vide"
// (id 9) without tiles. Tile 0 is said by "Speaker 2". The window's filter hides tiles 1 and 4.
Project sampleProject()
{
    Project p;
    p.client = QStringLiteral("Client");
    p.projectName = QStringLiteral("Étude");
    p.interviews = {Interview{.id = 4, .name = QStringLiteral("Anne")}, Interview{.id = 7, .name = QStringLiteral("Bob / 2")},
                    Interview{.id = 9, .name = QStringLiteral("Vide")}};
    const auto tile = [](qint64 interview, qint64 start, const char* text) {
        return Tile{.interviewId = interview, .start = start, .end = start + 100, .text = QString::fromUtf8(text),
                    .notes = QStringLiteral("une note"), .tags = {QStringLiteral("conflit")}};
    };
    p.tiles = {tile(4, 0, "a0"), tile(4, 100, "a1"), tile(4, 200, "a2"), tile(7, 0, "b0"), tile(7, 100, "b1")};
    p.tiles[0].speaker = 2; // "Speaker 2", of the speakers every interview starts with
    p.indexesToFilter = QList<qint64>{1, 4};
    return p;
}

class ExportControllerTest : public ::testing::Test {
protected:
    void open(Project project = sampleProject(), std::optional<qint64> current = {})
    {
        controller = std::make_unique<ExportController>(view, std::move(project), QStringLiteral("Mon projet"), prefs);
        controller->setCurrentInterview(current);
        controller->setCompletion([this](const QString& path) { written << path; });
        controller->viewDidLoad();
    }
    void choose(int format, Scope scope, int interview = 0)
    {
        view.format = format;
        view.scope = scope;
        view.interview = interview;
        controller->choicesChanged();
    }
    // Runs the export into the save panel's answer and waits until it ends.
    void runExport(const QString& answer)
    {
        panels.nextSave = answer;
        controller->exportAction();
        ASSERT_TRUE(test::waitFor([this] { return !controller->isRunning(); }));
    }

    SettingsPreferences prefs{test::freshDir() + QStringLiteral("/prefs.ini")};
    RecordingExportView view;
    test::ScriptedFilePanels panels;
    test::RecordingAlerts alerts;
    std::unique_ptr<ExportController> controller;
    QStringList written;
};

constexpr int docx = 0, txt = 1, srt = 2, csv = 4, qdpx = 5;

TEST_F(ExportControllerTest, OpensOnTheTilesTheWindowShowsWhenItsFilterHidesSome)
{
    open(sampleProject(), 7);
    EXPECT_EQ(view.formats.size(), 6);
    EXPECT_EQ(view.formats.at(docx), QStringLiteral("Word document (.docx)"));
    EXPECT_EQ(view.interviews, (QStringList{QStringLiteral("Anne"), QStringLiteral("Bob / 2"), QStringLiteral("Vide")}));
    EXPECT_EQ(view.interview, 1); // the window's interview
    EXPECT_EQ(view.scope, Scope::ShownTiles);
    EXPECT_EQ(view.shownTilesTitle, QStringLiteral("The 3 tiles shown in the window"));
    EXPECT_EQ(view.summary, QStringLiteral("3 tiles of 2 interviews."));
    EXPECT_TRUE(view.exportEnabled);
    EXPECT_FALSE(view.running);

    Project unfiltered = sampleProject();
    unfiltered.indexesToFilter = QList<qint64>{};
    open(unfiltered);
    EXPECT_EQ(view.scope, Scope::Project);
    EXPECT_EQ(view.interview, 0);
    EXPECT_EQ(view.summary, QStringLiteral("5 tiles of 3 interviews."));

    Project allHidden = sampleProject();
    allHidden.indexesToFilter = QList<qint64>{0, 1, 2, 3, 4};
    open(allHidden);
    EXPECT_EQ(view.scope, Scope::Project);
    EXPECT_FALSE(view.scopeEnabled[Scope::ShownTiles]);

    open(Project{});
    EXPECT_FALSE(view.scopeEnabled[Scope::Interview]);
    EXPECT_EQ(view.summary, QStringLiteral("There is nothing to export."));
    EXPECT_FALSE(view.exportEnabled);
}

TEST_F(ExportControllerTest, OptionsFollowTheFormatAndSubtitlesNeedOneInterview)
{
    open();
    struct Case {
        int format;
        Scope scope;
        int interview;
        bool enabled;
        const char* summary;
        bool timecodes, notes;
    };
    const Case cases[] = {
        {docx, Scope::Project, 0, true, "5 tiles of 3 interviews.", true, true},
        {csv, Scope::Project, 0, true, "5 tiles of 3 interviews.", false, true},
        {srt, Scope::Project, 0, false, "Subtitles hold one interview", false, false},
        {srt, Scope::ShownTiles, 0, false, "Subtitles hold one interview", false, false},
        {srt, Scope::Interview, 1, true, "2 tiles.", false, false},
        {txt, Scope::Interview, 2, true, "0 tiles.", true, true}, // an interview is exported even without tiles
        {qdpx, Scope::Interview, 0, true, "3 tiles.", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.format << " scope " << int(c.scope));
        choose(c.format, c.scope, c.interview);
        EXPECT_EQ(view.exportEnabled, c.enabled);
        EXPECT_TRUE(view.summary.startsWith(QString::fromLatin1(c.summary))) << view.summary.toStdString();
        EXPECT_EQ(view.optionEnabled[ExportOption::Timecodes], c.timecodes);
        EXPECT_EQ(view.optionEnabled[ExportOption::Notes], c.notes);
        EXPECT_TRUE(view.optionEnabled[ExportOption::Speakers]) << "every format names the speakers";
    }
    // Subtitles of the shown tiles are fine once the filter keeps one interview.
    Project oneShown = sampleProject();
    oneShown.indexesToFilter = QList<qint64>{0, 1, 2};
    open(oneShown);
    choose(srt, Scope::ShownTiles);
    EXPECT_TRUE(view.exportEnabled);
    EXPECT_EQ(view.summary, QStringLiteral("2 tiles."));
}

TEST_F(ExportControllerTest, WritesWhatTheCoreWritesForTheSameChoicesUnderTheSuggestedName)
{
    open();
    EXPECT_TRUE(view.optionChecked[ExportOption::Speakers]) << "on until the researcher turns it off";
    choose(csv, Scope::ShownTiles);
    view.optionChecked[ExportOption::Notes] = false;
    view.optionChecked[ExportOption::Speakers] = false;
    const QString folder = test::freshDir();
    runExport(folder + QStringLiteral("/filtered")); // the extension is added
    EXPECT_EQ(panels.suggested, QStringLiteral("Mon projet.csv"));
    EXPECT_EQ(panels.filters, QStringList{QStringLiteral("CSV table (*.csv)")});
    const QString path = folder + QStringLiteral("/filtered.csv");
    EXPECT_EQ(written, QStringList{path});
    EXPECT_TRUE(view.closed);
    EXPECT_FALSE(view.running);
    EXPECT_EQ(view.progress.value(0), 0.0);
    EXPECT_EQ(view.progress.last(), 1.0);
    EXPECT_TRUE(alerts.alerts.empty());

    const QString expected = folder + QStringLiteral("/expected.csv");
    const ExportRequest same{.format = ExportFormat::Csv,
                             .scope = ExportScope{.tileIndexes = QList<qint64>{0, 2, 3}},
                             .options = ExportOptions{.notes = false, .speakers = false}};
    ASSERT_TRUE(exportProject(sampleProject(), same, expected).ok());
    const QByteArray bytes = test::readFile(path);
    EXPECT_EQ(bytes, test::readFile(expected));
    EXPECT_TRUE(bytes.contains("a0") && bytes.contains("a2") && bytes.contains("b0"));
    EXPECT_FALSE(bytes.contains("a1") || bytes.contains("b1") || bytes.contains("une note"));
    EXPECT_FALSE(bytes.contains("Speaker 2") || bytes.contains("speaker"));

    // One interview suggests its own name, made fit for a file name.
    view.closed = false;
    choose(srt, Scope::Interview, 1);
    runExport(folder + QStringLiteral("/bob.srt"));
    EXPECT_EQ(panels.suggested, QStringLiteral("Bob _ 2.srt"));
    EXPECT_TRUE(test::readFile(folder + QStringLiteral("/bob.srt")).contains("b1"));

    // The next dialog starts on the last format and options.
    open();
    EXPECT_EQ(view.format, srt);
    EXPECT_FALSE(view.optionChecked[ExportOption::Notes]);
    EXPECT_FALSE(view.optionChecked[ExportOption::Speakers]);
    EXPECT_TRUE(view.optionChecked[ExportOption::Timecodes]);
}

TEST_F(ExportControllerTest, ACancelledPanelOrAnUnwritableFileLeavesTheDialogOpen)
{
    open();
    controller->exportAction(); // the panel answers nothing
    EXPECT_EQ(panels.saved, 1);
    EXPECT_FALSE(controller->isRunning());
    EXPECT_FALSE(view.running);

    const QString missing = test::freshDir() + QStringLiteral("/no such folder/out.docx");
    runExport(missing);
    ASSERT_EQ(alerts.alerts.size(), 1u);
    EXPECT_EQ(alerts.alerts.at(0).first, QStringLiteral("The export could not be written."));
    EXPECT_TRUE(alerts.alerts.at(0).second.contains(missing)) << alerts.alerts.at(0).second.toStdString();
    EXPECT_FALSE(view.closed);
    EXPECT_FALSE(view.running);
    EXPECT_TRUE(view.exportEnabled);
    EXPECT_TRUE(written.isEmpty());

    // A project under the name chosen (its signature tells, whatever its extension) is never
    // replaced by an export.
    const QString project = test::freshDir() + QStringLiteral("/study.docx");
    ASSERT_TRUE(writeProjectFile(sampleProject(), project));
    const QByteArray before = test::readFile(project);
    runExport(project);
    ASSERT_EQ(alerts.alerts.size(), 2u);
    EXPECT_EQ(alerts.alerts.at(1).second, project + QStringLiteral(" is a project file: the export would replace it"));
    EXPECT_EQ(test::readFile(project), before);
    EXPECT_TRUE(written.isEmpty());
}

TEST_F(ExportControllerTest, CancelStopsTheExportThenClosesTheDialog)
{
    Project project = sampleProject();
    project.interviews[0].audioData = SharedBytes(QByteArray(4 * 1024 * 1024, 'x'));
    open(std::move(project));
    choose(qdpx, Scope::Project);
    const QString folder = test::freshDir();
    panels.nextSave = folder + QStringLiteral("/out.qdpx");
    controller->exportAction();
    EXPECT_TRUE(view.running);
    controller->cancelAction(); // before the thread has begun: its writer stops at once
    EXPECT_FALSE(view.closed);
    ASSERT_TRUE(test::waitFor([this] { return !controller->isRunning(); }));
    EXPECT_FALSE(view.running);
    EXPECT_FALSE(view.closed);
    EXPECT_TRUE(alerts.alerts.empty());
    EXPECT_TRUE(written.isEmpty());
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());

    controller->cancelAction();
    EXPECT_TRUE(view.closed);

    // A dialog gone before its export began writes nothing.
    open();
    panels.nextSave = folder + QStringLiteral("/gone.docx");
    controller->exportAction();
    controller.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

} // namespace
} // namespace quorvel
