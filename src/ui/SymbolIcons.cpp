#include "ui/SymbolIcons.h"
namespace quorvel { QIcon symbolIcon(const QString& name) { return QIcon::fromTheme(name); } }
