#include "ui/PendingInterviewBar.h"

#include "ui/SymbolIcons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace quorvel {

PendingInterviewBar::PendingInterviewBar(QWidget* parent)
    : QFrame(parent)
    , m_label(new QLabel(this))
    , m_transcribe(new QPushButton(symbolIcon(QStringLiteral("arrow.clockwise")), tr("Transcribe now"), this))
    , m_remove(new QPushButton(symbolIcon(QStringLiteral("trash")), tr("Remove interview"), this))
{
    setObjectName(QStringLiteral("pendingInterviewBar"));
    setFrameShape(QFrame::StyledPanel);
    // Set apart from the table as a notice, in the palette's own colours (dark themes too).
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::AlternateBase);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 6, 10, 6);
    m_label->setObjectName(QStringLiteral("pendingInterviewText"));
    m_label->setTextFormat(Qt::PlainText); // an interview's name is the user's text, not markup
    m_label->setWordWrap(true);
    m_transcribe->setObjectName(QStringLiteral("transcribePendingButton"));
    m_transcribe->setToolTip(tr("Transcribe the interview's recording with its model and language"));
    m_remove->setObjectName(QStringLiteral("removePendingButton"));
    m_remove->setToolTip(tr("Remove the interview and its recording from the project (Undo brings it back)"));
    for (QPushButton* b : {m_transcribe, m_remove})
        b->setAutoDefault(false);
    connect(m_transcribe, &QPushButton::clicked, this, &PendingInterviewBar::transcribeRequested);
    connect(m_remove, &QPushButton::clicked, this, &PendingInterviewBar::removeRequested);
    row->addWidget(m_label, 1);
    row->addWidget(m_transcribe);
    row->addWidget(m_remove);
    hide();
}

void PendingInterviewBar::present(const QString& text, bool canTranscribe)
{
    m_label->setText(text);
    m_transcribe->setVisible(canTranscribe);
    setVisible(!text.isEmpty());
}

} // namespace quorvel
