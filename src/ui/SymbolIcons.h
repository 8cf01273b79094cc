#pragma once

#include <QIcon>
#include <QString>
#include <QStringList>

namespace quorvel {

// The window's symbol names ("star.fill", "checkmark.circle"…) as icons: the desktop theme's icon
// when the theme has one, otherwise the SVG bundled with the application. Main thread only.
//
// The skip buttons' "gobackward.<seconds>" and "goforward.<seconds>" draw the number on the arrow.
//
// Merging with the previous tile is "arrow.up.to.line": the row joins the one above it.
//
// Unknown names give a null icon and one log line, so a typo shows up as a blank button in
// review rather than as a wrong picture.
QIcon symbolIcon(const QString& name);
// The bundled drawing alone, whatever the theme offers; null for an unknown name.
QIcon bundledSymbolIcon(const QString& name);
// Every name the table knows, in table order.
QStringList symbolNames();
// The freedesktop icon name tried first; empty when only the bundled drawing is used.
QString symbolThemeName(const QString& name);

// Registers the bundled icons. symbolIcon() does it on first use; call it earlier when the
// resources are read some other way (":/symbols/<name>.svg").
void initUiResources();

} // namespace quorvel
