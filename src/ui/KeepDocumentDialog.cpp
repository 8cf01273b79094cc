#include "ui/KeepDocumentDialog.h"

#include <QMessageBox>
#include <QPushButton>

namespace quorvel {

KeepChoice askToKeepDocument(const QString& displayName, QWidget* parent)
{
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Warning);
    box.setText(QObject::tr("Do you want to keep the document “%1”?").arg(displayName));
    box.setInformativeText(QObject::tr("If you delete it, its content will be lost."));
    QPushButton* save = box.addButton(QObject::tr("Save…"), QMessageBox::AcceptRole);
    QPushButton* remove = box.addButton(QObject::tr("Delete"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QObject::tr("Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return KeepChoice::Save;
    if (box.clickedButton() == remove)
        return KeepChoice::Delete;
    return KeepChoice::Cancel;
}

} // namespace quorvel
