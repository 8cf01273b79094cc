#pragma once

#include <QString>

class QWidget;

namespace quorvel {

enum class ProjectInUseChoice { OpenReadOnly, OpenAnyway, Cancel };

// Asked when the project being opened is locked by another running program: `owner` says who
// ("quorvel (process 1234 on host)"). Read-only is the default.
ProjectInUseChoice askAboutProjectInUse(const QString& fileName, const QString& owner, QWidget* parent);

} // namespace quorvel
