#include "ui/OverlayPanel.h"

#include "ui/SymbolIcons.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace quorvel {

OverlayPanel::OverlayPanel(const QString& symbol, const QString& text, QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    if (!symbol.isEmpty()) {
        auto* icon = new QLabel(this);
        icon->setPixmap(symbolIcon(symbol).pixmap(40, 40));
        icon->setAlignment(Qt::AlignCenter);
        layout->addWidget(icon);
    }
    if (!text.isEmpty()) {
        auto* label = new QLabel(text, this);
        label->setAlignment(Qt::AlignCenter);
        QFont f = label->font();
        f.setPointSizeF(f.pointSizeF() * 1.15);
        label->setFont(f);
        layout->addWidget(label);
    }
}

void OverlayPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    QColor grey(0xd6, 0xd6, 0xd6);
    grey.setAlphaF(0.7);
    p.setBrush(grey);
    p.drawRoundedRect(rect(), 25, 25);
}

} // namespace quorvel
