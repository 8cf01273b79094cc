#include "ui/DialogFilePanels.h"
#include "ui/WidgetAlerts.h"

#include "support/MessageBoxPress.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace quorvel;
using quorvel::test::pressWhenShown;

TEST(WidgetAlerts, ConfirmAnswersWhichButtonWasChosen)
{
    WidgetAlerts alerts;
    for (const auto& [press, expected] : {std::pair{QStringLiteral("Delete"), true}, std::pair{QStringLiteral("Cancel"), false}}) {
        QString shown;
        QStringList buttons;
        pressWhenShown(press, &shown, &buttons);
        EXPECT_EQ(alerts.confirmAlert(QStringLiteral("Remove interview ?"), QStringLiteral("Delete Alice"),
                                      QStringLiteral("Delete")),
                  expected);
        EXPECT_EQ(shown, QStringLiteral("Remove interview ?|Delete Alice"));
        EXPECT_EQ(buttons.size(), 2);
        EXPECT_TRUE(buttons.contains(QStringLiteral("Cancel")));
    }
}

TEST(WidgetAlerts, ReturnChoosesTheDefaultButtonTheCallerAskedFor)
{
    WidgetAlerts alerts;
    for (const auto& [defaultButton, expected] :
         {std::pair{Alerts::DefaultButton::Action, true}, std::pair{Alerts::DefaultButton::Cancel, false}}) {
        SCOPED_TRACE(expected ? "action" : "cancel");
        QTimer::singleShot(0, [] {
            if (QWidget* box = QApplication::activeModalWidget())
                QTest::keyClick(box, Qt::Key_Return);
        });
        EXPECT_EQ(alerts.confirmAlert(QStringLiteral("Stop preparing “Marie”?"), QString(), QStringLiteral("Stop Preparing"),
                                      defaultButton),
                  expected);
    }
}

TEST(WidgetAlerts, ShowAlertHasItsOneButton)
{
    WidgetAlerts alerts;
    QString shown;
    QStringList buttons;
    pressWhenShown(QStringLiteral("Compris"), &shown, &buttons);
    alerts.showAlert(QStringLiteral("Audio trop long"), QStringLiteral("Maximum 7140 s"), QStringLiteral("Compris"));
    EXPECT_EQ(shown, QStringLiteral("Audio trop long|Maximum 7140 s"));
    EXPECT_EQ(buttons, QStringList{QStringLiteral("Compris")});
}

TEST(DialogFilePanels, SaveDialogsAddTheSuffixOfTheFirstFilter)
{
    EXPECT_EQ(DialogFilePanels::defaultSuffix({QStringLiteral("Quorvel project (*.quorvel)")}), QStringLiteral("quorvel"));
    EXPECT_EQ(DialogFilePanels::defaultSuffix({QStringLiteral("Audio (*.m4a *.mp3)"), QStringLiteral("All (*)")}),
              QStringLiteral("m4a"));
    EXPECT_EQ(DialogFilePanels::defaultSuffix({QStringLiteral("All files (*)")}), QString());
    EXPECT_EQ(DialogFilePanels::defaultSuffix({}), QString());
}

TEST(WidgetAlerts, TheBoxIsWideEnoughForItsTitle)
{
    WidgetAlerts alerts;
    const QString title = QStringLiteral("Nom d'interview déjà existant, choisissez-en un autre");
    int width = 0;
    int titleWidth = 0;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            width = box->width();
            QFont bold = box->font();
            bold.setBold(true);
            titleWidth = QFontMetrics(bold).horizontalAdvance(box->windowTitle());
            box->accept();
        }
    });
    alerts.showAlert(title, QStringLiteral("Un nom court."), QString());
    ASSERT_GT(titleWidth, 0) << "the alert was not shown";
    EXPECT_GE(width, titleWidth + 100) << "room for the title beside the title bar's buttons";
}
