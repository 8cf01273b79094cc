#include "ui/ProjectInUseDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

using namespace quorvel;

namespace {

// Once the question is up: what it says, then the given key or click on it.
void actWhenShown(QString* shown, std::function<void(QMessageBox*)> act)
{
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            actWhenShown(shown, act);
            return;
        }
        *shown = box->text();
        act(box);
    });
}

std::function<void(QMessageBox*)> clickOn(const QString& text)
{
    return [text](QMessageBox* box) {
        for (QAbstractButton* b : box->buttons())
            if (b->text() == text) {
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
        ADD_FAILURE() << "no button " << text.toStdString();
        box->reject();
    };
}

std::function<void(QMessageBox*)> press(Qt::Key key)
{
    return [key](QMessageBox* box) { QTest::keyClick(box, key); };
}

} // namespace

// Read-only is what Return takes: opening anyway, two programs write one file, so it takes a
// click of its own.
TEST(ProjectInUseDialog, EachAnswerByMouseOrKeyGivesItsChoice)
{
    struct Case {
        const char* name;
        std::function<void(QMessageBox*)> act;
        ProjectInUseChoice expected;
    };
    const Case cases[] = {
        {"click Open Read-Only", clickOn(QStringLiteral("Open Read-Only")), ProjectInUseChoice::OpenReadOnly},
        {"click Open Anyway", clickOn(QStringLiteral("Open Anyway")), ProjectInUseChoice::OpenAnyway},
        {"click Cancel", clickOn(QStringLiteral("Cancel")), ProjectInUseChoice::Cancel},
        {"Return", press(Qt::Key_Return), ProjectInUseChoice::OpenReadOnly},
        {"Escape", press(Qt::Key_Escape), ProjectInUseChoice::Cancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString shown;
        actWhenShown(&shown, c.act);
        EXPECT_EQ(askAboutProjectInUse(QStringLiteral("study.quorvel"), QStringLiteral("quorvel (process 42 on lab)"), nullptr),
                  c.expected);
        EXPECT_EQ(shown, QStringLiteral("“study.quorvel” is open in quorvel (process 42 on lab)."));
    }
}
