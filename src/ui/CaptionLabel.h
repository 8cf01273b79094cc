#pragma once

class QLabel;
class QString;
class QWidget;

namespace quorvel {

// A label in the muted grey of captions (filter names, hints), readable on the light bars.
QLabel* captionLabel(const QString& text, QWidget* parent);

} // namespace quorvel
