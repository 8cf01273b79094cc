#pragma once

#include <QString>

namespace quorvel {

// What the linked speech engine was built with (instruction sets, backends).
QString speechEngineSystemInfo();

} // namespace quorvel
