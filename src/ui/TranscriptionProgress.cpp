#include "ui/TranscriptionProgress.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>

namespace quorvel {

TranscriptionProgress::TranscriptionProgress(int steps, QWidget* parent)
    : QWidget(parent)
    , m_bar(new QProgressBar(this))
    , m_cancel(new QPushButton(tr("Cancel"), this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    m_bar->setObjectName(QStringLiteral("transcriptProgressBar"));
    m_bar->setRange(0, steps);
    m_bar->setMinimumWidth(240);
    m_bar->setMaximumWidth(340);
    m_bar->setTextVisible(true);
    m_bar->setFormat(tr("Transcription %p%"));
    m_cancel->setObjectName(QStringLiteral("cancelTranscriptionButton"));
    m_cancel->setToolTip(tr("Stop the transcription; the tiles received so far stay in the project"));
    m_cancel->setAutoDefault(false);
    m_cancel->installEventFilter(this);
    connect(m_cancel, &QPushButton::clicked, this, &TranscriptionProgress::cancelRequested);
    layout->addWidget(m_bar);
    layout->addWidget(m_cancel);
}

void TranscriptionProgress::setText(const QString& text)
{
    // The bar replaces only %p, %v and %m in its format and has no escape for a percent sign
    // ("%%" would be shown as it is). The estimate's texts put a space or the end after theirs.
    m_bar->setFormat(tr("Transcription %1").arg(text));
}

bool TranscriptionProgress::eventFilter(QObject* watched, QEvent* event)
{
    // A key press rather than a shortcut: Escape means "stop" only while the button has the
    // focus, and belongs to whatever else has it otherwise.
    if (watched == m_cancel && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        emit cancelRequested();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace quorvel
