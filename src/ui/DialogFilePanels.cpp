#include "ui/DialogFilePanels.h"

#include <QApplication>
#include <QFileDialog>
#include <QRegularExpression>
#include <QStandardPaths>

namespace quorvel {

std::optional<QString> DialogFilePanels::openFile(const QString& title, const QStringList& nameFilters)
{
    QFileDialog dialog(QApplication::activeWindow(), title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(nameFilters);
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> DialogFilePanels::saveFile(const QString& title, const QString& suggestedName,
                                                  const QStringList& nameFilters)
{
    QFileDialog dialog(QApplication::activeWindow(), title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(nameFilters);
    dialog.setDefaultSuffix(defaultSuffix(nameFilters));
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

QString DialogFilePanels::defaultSuffix(const QStringList& nameFilters)
{
    static const QRegularExpression firstGlob(QStringLiteral(R"(\(\s*\*\.([^\s)]+))"));
    if (nameFilters.isEmpty())
        return {};
    const QRegularExpressionMatch m = firstGlob.match(nameFilters.constFirst());
    return m.hasMatch() ? m.captured(1) : QString();
}

} // namespace quorvel
