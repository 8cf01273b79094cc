#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

namespace quorvel {

// The bar above the tiles while the newest interview has no transcript: it names the interview
// and offers to transcribe it now or to remove it. Hidden otherwise.
class PendingInterviewBar final : public QFrame {
    Q_OBJECT
public:
    explicit PendingInterviewBar(QWidget* parent = nullptr);

    // An empty text hides the bar; without canTranscribe only the removal is offered.
    void present(const QString& text, bool canTranscribe);

    QLabel* label() const { return m_label; }
    QPushButton* transcribeButton() const { return m_transcribe; }
    QPushButton* removeButton() const { return m_remove; }

signals:
    void transcribeRequested();
    void removeRequested();

private:
    QLabel* m_label;
    QPushButton* m_transcribe;
    QPushButton* m_remove;
};

} // namespace quorvel
