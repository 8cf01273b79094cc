#pragma once

#include <QWidget>

class QProgressBar;
class QPushButton;

namespace quorvel {

// The status bar's transcription progress: the bar, which says how far it is and how long it
// still needs, and the button that stops it. Escape on the focused button stops it as well.
class TranscriptionProgress final : public QWidget {
    Q_OBJECT
public:
    explicit TranscriptionProgress(int steps, QWidget* parent = nullptr);

    QProgressBar* bar() const { return m_bar; }
    QPushButton* cancelButton() const { return m_cancel; }
    // "42 % · about 6 min left", shown in the bar.
    void setText(const QString& text);

signals:
    void cancelRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QProgressBar* m_bar;
    QPushButton* m_cancel;
};

} // namespace quorvel
