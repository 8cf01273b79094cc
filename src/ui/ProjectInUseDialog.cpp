#include "ui/ProjectInUseDialog.h"

#include <QMessageBox>
#include <QPushButton>

namespace quorvel {

ProjectInUseChoice askAboutProjectInUse(const QString& fileName, const QString& owner, QWidget* parent)
{
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Warning);
    box.setText(QObject::tr("“%1” is open in %2.").arg(fileName, owner));
    box.setInformativeText(QObject::tr("Opened read-only, it is never saved in place: Save puts your changes in "
                                       "another file. Opened anyway, both programs write the same file."));
    QPushButton* readOnly = box.addButton(QObject::tr("Open Read-Only"), QMessageBox::AcceptRole);
    QPushButton* anyway = box.addButton(QObject::tr("Open Anyway"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QObject::tr("Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(readOnly);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == readOnly)
        return ProjectInUseChoice::OpenReadOnly;
    if (box.clickedButton() == anyway)
        return ProjectInUseChoice::OpenAnyway;
    return ProjectInUseChoice::Cancel;
}

} // namespace quorvel
