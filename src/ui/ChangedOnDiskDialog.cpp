#include "ui/ChangedOnDiskDialog.h"

#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

namespace quorvel {

ChangedOnDiskChoice askAboutChangedFile(const QString& displayName, const QStringList& unreadable, QWidget* parent)
{
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Warning);
    box.setText(QObject::tr("The file “%1” was changed on disk by another program.").arg(displayName));
    if (unreadable.isEmpty()) {
        box.setInformativeText(QObject::tr("Merge makes your changes on the other program's version and saves both. "
                                           "Your changes are not saved in place until you choose."));
    } else {
        box.setInformativeText(QObject::tr("It no longer holds the recordings of %1. Save your texts and tiles in "
                                           "another file to keep them.")
                                   .arg(QLocale().createSeparatedList(unreadable)));
    }
    QPushButton* merge = unreadable.isEmpty() ? box.addButton(QObject::tr("Merge"), QMessageBox::AcceptRole) : nullptr;
    QPushButton* keep =
        unreadable.isEmpty() ? box.addButton(QObject::tr("Keep My Version"), QMessageBox::DestructiveRole) : nullptr;
    QPushButton* reload = box.addButton(QObject::tr("Reload Theirs"), QMessageBox::AcceptRole);
    QPushButton* elsewhere = box.addButton(QObject::tr("Save Mine Elsewhere…"), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QObject::tr("Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(merge ? merge : elsewhere);
    box.setEscapeButton(cancel);
    box.exec();
    const QAbstractButton* clicked = box.clickedButton();
    if (merge && clicked == merge)
        return ChangedOnDiskChoice::Merge;
    if (keep && clicked == keep)
        return ChangedOnDiskChoice::KeepMine;
    if (clicked == reload)
        return ChangedOnDiskChoice::ReloadTheirs;
    if (clicked == elsewhere)
        return ChangedOnDiskChoice::SaveElsewhere;
    return ChangedOnDiskChoice::Cancel;
}

} // namespace quorvel
