#pragma once

#include <QWidget>

namespace quorvel {

// A rounded, translucent grey panel laid over the table (cloud transcription, loop indicator):
// an optional symbol above an optional line of text.
class OverlayPanel final : public QWidget {
    Q_OBJECT
public:
    OverlayPanel(const QString& symbol, const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quorvel
