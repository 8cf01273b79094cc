#pragma once

#include "platform/Preferences.h"

#include <QList>
#include <QPointer>
#include <QString>

class QHeaderView;
class QWidget;

namespace quorvel {

// Remembers, per user, where a kind of window was and how wide its table columns were, so the
// next window of that kind opens the same way. Kept in the preferences under the given name
// ("<name>Geometry", "<name>Columns<header>": the widths in pixels); not shown in the settings window.
class WindowMemory {
public:
    WindowMemory(QWidget* window, const QString& name, Preferences& preferences = Preferences::standard());

    // A header whose section sizes are kept too; give each header of the window its own name.
    void addHeader(QHeaderView* header, const QString& name);
    // Puts back what was kept, if anything: size and position (moved onto a screen that exists
    // now), then the column widths. False when nothing was kept for the window.
    bool restore();
    // Keeps the window's geometry and its headers' section sizes.
    void save() const;

private:
    QString geometryKey() const;
    QString headerKey(const QString& header) const;

    QPointer<QWidget> m_window;
    QString m_name;
    Preferences& m_preferences;
    QList<std::pair<QPointer<QHeaderView>, QString>> m_headers;
};

} // namespace quorvel
