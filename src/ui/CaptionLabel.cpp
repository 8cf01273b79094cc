#include "ui/CaptionLabel.h"

#include <QLabel>

namespace quorvel {

QLabel* captionLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, QColor(0x5a, 0x5a, 0x5a));
    label->setPalette(pal);
    return label;
}

} // namespace quorvel
