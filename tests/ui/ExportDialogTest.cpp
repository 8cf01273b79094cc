#include "WorkspaceWindowFixture.h"
#include "support/ScriptedFilePanels.h"
#include "support/TestSupport.h"
#include "support/TestWait.h"
#include "ui/ExportDialog.h"
#include "workspace/ExportController.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::waitFor;
using Scope = ExportView::Scope;

ExportDialog* openExport(test::OpenWindow& w)
{
    w.window.exportAction()->trigger();
    return dynamic_cast<ExportDialog*>(w.window.exportDialog());
}

bool gone(const QPointer<QDialog>& dialog)
{
    return waitFor([&dialog] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return dialog.isNull();
    });
}

TEST(ExportDialogTest, FileExportWritesExactlyTheTilesTheWindowShows)
{
    test::OpenWindow w;
    test::ScriptedFilePanels panels;
    w.window.documentStateChanged(QStringLiteral("Mon projet"), false);
    QMenu* file = w.window.menuBar()->actions().value(0)->menu();
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->actions().contains(w.window.exportAction()));
    EXPECT_EQ(w.window.exportAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));

    // The starred tiles of Bob: the filter the researcher set up.
    w.choose(test::Popup::Interviews, QStringLiteral("Bob"));
    w.window.starButton()->click();
    ASSERT_EQ(w.window.shownRows(), QList<qint64>{7});

    QPointer<QDialog> dialog = openExport(w);
    ASSERT_NE(dialog, nullptr);
    auto* exporter = static_cast<ExportDialog*>(dialog.data());
    EXPECT_TRUE(exporter->scopeButton(Scope::ShownTiles)->isChecked());
    EXPECT_EQ(exporter->scopeButton(Scope::ShownTiles)->text(), QStringLiteral("The tile shown in the window"));
    EXPECT_EQ(exporter->summaryLabel()->text(), QStringLiteral("1 tile."));
    EXPECT_FALSE(exporter->progressBar()->isVisible());

    exporter->formatPop()->setCurrentIndex(4); // CSV: its columns are fixed, notes may go
    EXPECT_FALSE(exporter->optionBox(ExportOption::Timecodes)->isEnabled());
    EXPECT_TRUE(exporter->optionBox(ExportOption::Notes)->isEnabled());
    EXPECT_EQ(exporter->optionBox(ExportOption::Speakers)->text(), QStringLiteral("Speakers"));
    EXPECT_TRUE(exporter->optionBox(ExportOption::Speakers)->isEnabled());
    EXPECT_TRUE(exporter->optionBox(ExportOption::Speakers)->isChecked());
    const QString path = test::freshDir() + QStringLiteral("/shown.csv");
    panels.nextSave = path;
    exporter->exportButton()->click();
    EXPECT_EQ(panels.suggested, QStringLiteral("Mon projet.csv"));
    ASSERT_TRUE(gone(dialog));
    const QList<QByteArray> lines = test::readFile(path).trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines.at(1).contains("tile 7"));
    EXPECT_EQ(w.window.statusBar()->currentMessage(), QStringLiteral("Exported “shown.csv”."));

    // Picking an interview exports it, under its own name.
    dialog = openExport(w);
    exporter = static_cast<ExportDialog*>(dialog.data());
    EXPECT_EQ(exporter->formatPop()->currentIndex(), 4); // the last format
    exporter->formatPop()->setCurrentIndex(2);           // SubRip
    EXPECT_TRUE(exporter->exportButton()->isEnabled()) << "the shown tile is of one interview";
    exporter->scopeButton(Scope::Project)->click();
    EXPECT_FALSE(exporter->exportButton()->isEnabled()) << "two interviews are no subtitles";
    exporter->interviewPop()->setCurrentIndex(1);
    EXPECT_TRUE(exporter->scopeButton(Scope::Interview)->isChecked());
    EXPECT_TRUE(exporter->exportButton()->isEnabled());
    const QString srt = test::freshDir() + QStringLiteral("/bob.srt");
    panels.nextSave = srt;
    exporter->exportButton()->click();
    EXPECT_EQ(panels.suggested, QStringLiteral("Bob.srt"));
    ASSERT_TRUE(gone(dialog));
    const QByteArray cues = test::readFile(srt);
    EXPECT_TRUE(cues.contains("tile 6") && cues.contains("tile 9") && !cues.contains("tile 5"));
}

TEST(ExportDialogTest, CancelStopsARunningExportAndASecondCancelCloses)
{
    test::OpenWindow w;
    test::ScriptedFilePanels panels;
    QPointer<QDialog> dialog = openExport(w);
    ASSERT_NE(dialog, nullptr);
    auto* exporter = static_cast<ExportDialog*>(dialog.data());
    exporter->formatPop()->setCurrentIndex(0); // Word, whatever the last export was
    const QString folder = test::freshDir();
    panels.nextSave = folder + QStringLiteral("/out.docx");
    exporter->exportButton()->click();
    // The form is frozen and the progress shows before the export's thread begins.
    EXPECT_TRUE(exporter->progressBar()->isVisible());
    EXPECT_FALSE(exporter->formatPop()->isEnabled());
    EXPECT_FALSE(exporter->exportButton()->isEnabled());
    exporter->reject(); // Escape
    ASSERT_TRUE(waitFor([exporter] { return !exporter->controller().isRunning(); }));
    EXPECT_FALSE(dialog.isNull());
    EXPECT_FALSE(exporter->progressBar()->isVisible());
    EXPECT_TRUE(exporter->exportButton()->isEnabled());
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    EXPECT_TRUE(w.alerts.alerts.empty());

    exporter->reject();
    ASSERT_TRUE(gone(dialog));
    EXPECT_TRUE(w.window.statusBar()->currentMessage().isEmpty());
}

} // namespace
} // namespace quorvel
