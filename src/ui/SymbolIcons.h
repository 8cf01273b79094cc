#pragma once
#include <QIcon>
namespace quorvel { QIcon symbolIcon(const QString& name); }
