#include "ui/WidgetAlerts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

#include <algorithm>

namespace quorvel {

void fitMessageBoxToItsTexts(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    // The title bar's font is not known to Qt on every platform; the application font, made bold
    // as most themes draw titles, errs on the wide side. The allowance covers the window
    // buttons and the margins of a typical title bar.
    QFont font = box.font();
    font.setBold(true);
    constexpr int titleBarAllowance = 160;
    constexpr int widest = 640;
    const int title = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + titleBarAllowance;
    const int wanted = std::min(std::max(title, 320), widest);
    grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

void WidgetAlerts::showAlert(const QString& title, const QString& message, const QString& button)
{
    QMessageBox box(QMessageBox::Warning, title, title, QMessageBox::NoButton, QApplication::activeWindow());
    box.setInformativeText(message);
    // Without a text of its own the button is the standard OK, in the interface's language.
    if (button.isEmpty())
        box.addButton(QMessageBox::Ok);
    else
        box.addButton(button, QMessageBox::AcceptRole);
    fitMessageBoxToItsTexts(box);
    box.exec();
}

bool WidgetAlerts::confirmAlert(const QString& message, const QString& informative, const QString& action,
                                DefaultButton defaultButton)
{
    QMessageBox box(QMessageBox::Warning, message, message, QMessageBox::NoButton, QApplication::activeWindow());
    box.setInformativeText(informative);
    QPushButton* act = box.addButton(action, QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(defaultButton == DefaultButton::Action ? act : cancel);
    box.setEscapeButton(cancel);
    fitMessageBoxToItsTexts(box);
    box.exec();
    return box.clickedButton() == act;
}

} // namespace quorvel
