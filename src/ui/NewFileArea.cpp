#include "ui/NewFileArea.h"

#include "ui/CaptionLabel.h"
#include "ui/SymbolIcons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvel {

NewFileArea::NewFileArea(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("newFileContainer"));
    auto* layout = new QVBoxLayout(this);
    layout->addStretch(2);
    auto* title = new QLabel(tr("This project has no interview yet"), this);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    auto* hint = captionLabel(tr("Add an audio file, an MPEG-4 video or a Word document (.docx),\n"
                                 "or drop one on this window."),
                              this);
    hint->setAlignment(Qt::AlignCenter);
    layout->addWidget(hint);
    layout->addSpacing(16);
    auto* add = new QPushButton(symbolIcon(QStringLiteral("plus.circle")), tr("New Interview…"), this);
    add->setObjectName(QStringLiteral("newFileButton"));
    add->setIconSize(QSize(22, 22));
    add->setMinimumHeight(36);
    connect(add, &QPushButton::clicked, this, &NewFileArea::newInterviewRequested);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(add);
    row->addStretch();
    layout->addLayout(row);
    layout->addStretch(3);
}

} // namespace quorvel
