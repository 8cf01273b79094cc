#include "ui/ChangedOnDiskDialog.h"

#include "support/MessageBoxPress.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace quorvel;
using quorvel::test::pressWhenShown;

TEST(ChangedOnDiskDialog, EachButtonGivesItsChoiceAndLostRecordingsAreNamed)
{
    const QString merge = QStringLiteral("Merge"), keep = QStringLiteral("Keep My Version"), reload = QStringLiteral("Reload Theirs"),
                  elsewhere = QStringLiteral("Save Mine Elsewhere…"), cancel = QStringLiteral("Cancel");
    struct Case {
        QStringList unreadable;
        QString press;
        ChangedOnDiskChoice expected;
    };
    const QStringList lost{QStringLiteral("Alice"), QStringLiteral("Bob")};
    for (const Case& c : {Case{{}, merge, ChangedOnDiskChoice::Merge}, Case{{}, keep, ChangedOnDiskChoice::KeepMine}, Case{{}, reload, ChangedOnDiskChoice::ReloadTheirs},
                          Case{{}, elsewhere, ChangedOnDiskChoice::SaveElsewhere}, Case{{}, cancel, ChangedOnDiskChoice::Cancel},
                          Case{lost, elsewhere, ChangedOnDiskChoice::SaveElsewhere},
                          // Saving over theirs would write a project without those recordings: not offered.
                          Case{lost, keep, ChangedOnDiskChoice::Cancel}, Case{lost, merge, ChangedOnDiskChoice::Cancel}}) {
        SCOPED_TRACE(c.press.toStdString() + (c.unreadable.isEmpty() ? "" : " (recordings lost)"));
        QString shown;
        QStringList buttons;
        pressWhenShown(c.press, &shown, &buttons);
        EXPECT_EQ(askAboutChangedFile(QStringLiteral("Study"), c.unreadable, nullptr), c.expected);
        EXPECT_TRUE(shown.startsWith(QStringLiteral("The file “Study” was changed on disk by another program.")));
        EXPECT_EQ(buttons.contains(keep), c.unreadable.isEmpty());
        EXPECT_EQ(buttons.contains(merge), c.unreadable.isEmpty());
        EXPECT_TRUE(buttons.contains(elsewhere) && buttons.contains(reload) && buttons.contains(cancel));
        EXPECT_EQ(shown.contains(QStringLiteral("Alice")) && shown.contains(QStringLiteral("Bob")), !c.unreadable.isEmpty());
    }
}

namespace {

void pressReturnWhenShown()
{
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            pressReturnWhenShown();
            return;
        }
        QTest::keyClick(box, Qt::Key_Return);
    });
}

} // namespace

// Return takes Merge: it keeps both versions.
TEST(ChangedOnDiskDialog, MergeIsTheDefault)
{
    pressReturnWhenShown();
    EXPECT_EQ(askAboutChangedFile(QStringLiteral("Study"), {}, nullptr), ChangedOnDiskChoice::Merge);
}
