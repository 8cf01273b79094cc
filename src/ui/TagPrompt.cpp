#include "ui/TagPrompt.h"

#include <QCompleter>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvel {

TagPrompt::TagPrompt(qsizetype tileCount, const QStringList& tags, QWidget* parent)
    : QDialog(parent), m_edit(new QLineEdit(this)), m_completer(new QCompleter(tags, this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("tagPrompt"));
    setWindowTitle(tr("Tag Selected Tiles"));
    auto* label = new QLabel(tileCount == 1 ? tr("Tag for the selected tile:")
                                            : tr("Tag for the %1 selected tiles:").arg(tileCount),
                             this);
    m_edit->setObjectName(QStringLiteral("tagEdit"));
    m_edit->setPlaceholderText(tr("Tag"));
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_completer->setFilterMode(Qt::MatchContains);
    m_edit->setCompleter(m_completer);
    label->setBuddy(m_edit);

    QPushButton* ok = m_buttons->button(QDialogButtonBox::Ok);
    ok->setText(tr("Tag"));
    ok->setEnabled(false);
    connect(m_edit, &QLineEdit::textChanged, ok, [this, ok] { ok->setEnabled(!tag().isEmpty()); });
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_edit);
    layout->addWidget(m_buttons);
    setMinimumWidth(320);
}

QString TagPrompt::tag() const
{
    return m_edit->text().trimmed();
}

std::optional<QString> TagPrompt::ask(QWidget* parent, qsizetype tileCount, const QStringList& tags)
{
    TagPrompt prompt(tileCount, tags, parent);
    if (prompt.exec() != QDialog::Accepted || prompt.tag().isEmpty())
        return std::nullopt;
    return prompt.tag();
}

} // namespace quorvel
