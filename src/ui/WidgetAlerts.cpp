#include "ui/WidgetAlerts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace quorvel {

void WidgetAlerts::showAlert(const QString& title, const QString& message, const QString& button)
{
    QMessageBox box(QMessageBox::Warning, title, title, QMessageBox::NoButton, QApplication::activeWindow());
    box.setInformativeText(message);
    box.addButton(button.isEmpty() ? QStringLiteral("OK") : button, QMessageBox::AcceptRole);
    box.exec();
}

bool WidgetAlerts::confirmAlert(const QString& message, const QString& informative, const QString& action,
                                DefaultButton defaultButton)
{
    QMessageBox box(QMessageBox::Warning, message, message, QMessageBox::NoButton, QApplication::activeWindow());
    box.setInformativeText(informative);
    QPushButton* act = box.addButton(action, QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(defaultButton == DefaultButton::Action ? act : cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == act;
}

} // namespace quorvel
