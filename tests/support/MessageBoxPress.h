#pragma once

// Answers the next modal message box the code under test opens.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

namespace quorvel::test {

// Once a message box is up: records "text|informative text" and its buttons' texts, then
// presses the button with `buttonText` (none with that text: the box is rejected, as Escape does).
inline void pressWhenShown(const QString& buttonText, QString* shownText, QStringList* buttons)
{
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            pressWhenShown(buttonText, shownText, buttons);
            return;
        }
        *shownText = box->text() + QLatin1Char('|') + box->informativeText();
        QAbstractButton* press = nullptr;
        for (QAbstractButton* b : box->buttons()) {
            buttons->append(b->text());
            if (b->text() == buttonText)
                press = b;
        }
        if (press)
            press->click();
        else
            box->reject();
    });
}

} // namespace quorvel::test
