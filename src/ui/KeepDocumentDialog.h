#pragma once

#include <QString>

class QWidget;

namespace quorvel {

// What to do with an untitled document that has content when its window closes.
enum class KeepChoice { Save, Delete, Cancel };

// Asks the user, in a modal message box: Save…, Delete or Cancel.
KeepChoice askToKeepDocument(const QString& displayName, QWidget* parent);

} // namespace quorvel
