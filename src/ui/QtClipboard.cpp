#include "ui/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace quorvel {

void QtClipboard::clearContents()
{
    QGuiApplication::clipboard()->clear();
}

void QtClipboard::setString(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString QtClipboard::string() const
{
    return QGuiApplication::clipboard()->text();
}

} // namespace quorvel
