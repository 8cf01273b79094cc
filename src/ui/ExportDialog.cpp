#include "ui/ExportDialog.h"

#include "ui/CaptionLabel.h"
#include "workspace/ExportController.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quorvel {

ExportDialog::ExportDialog(const Project& project, const QString& documentName, std::optional<qint64> currentInterview,
                           QWidget* parent, Preferences& preferences)
    : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Export"));
    build();
    m_controller = std::make_unique<ExportController>(*this, project, documentName, preferences);
    m_controller->setCurrentInterview(currentInterview);
    m_controller->viewDidLoad();
    m_loaded = true;
}

ExportDialog::~ExportDialog() = default;

void ExportDialog::setCompletion(std::function<void(const QString&)> completion)
{
    m_controller->setCompletion([this, completion = std::move(completion)](const QString& path) {
        m_written = true;
        if (completion)
            completion(path);
    });
}

void ExportDialog::build()
{
    m_formatPop = new QComboBox;
    m_formatPop->setObjectName(QStringLiteral("formatPop"));
    m_interviewPop = new QComboBox;
    m_interviewPop->setObjectName(QStringLiteral("interviewPop"));
    m_interviewPop->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_interviewPop->setMinimumContentsLength(16);

    auto* scopes = new QButtonGroup(this);
    const std::pair<Scope, QString> scopeTitles[] = {{Scope::Project, tr("The whole project")},
                                                     {Scope::Interview, tr("One interview:")},
                                                     {Scope::ShownTiles, tr("The tiles shown in the window")}};
    for (const auto& [scope, title] : scopeTitles) {
        auto* button = new QRadioButton(title);
        scopes->addButton(button);
        m_scopeButtons[scope] = button;
        m_scopeEnabled[scope] = true;
    }
    m_scopeButtons[Scope::Project]->setObjectName(QStringLiteral("scopeProject"));
    m_scopeButtons[Scope::Interview]->setObjectName(QStringLiteral("scopeInterview"));
    m_scopeButtons[Scope::ShownTiles]->setObjectName(QStringLiteral("scopeShown"));
    auto* scopeBox = new QGridLayout;
    scopeBox->setContentsMargins(0, 0, 0, 0);
    scopeBox->addWidget(m_scopeButtons[Scope::Project], 0, 0, 1, 2);
    scopeBox->addWidget(m_scopeButtons[Scope::Interview], 1, 0);
    scopeBox->addWidget(m_interviewPop, 1, 1);
    scopeBox->addWidget(m_scopeButtons[Scope::ShownTiles], 2, 0, 1, 2);
    scopeBox->setColumnStretch(1, 1);

    const std::pair<ExportOption, QString> optionTitles[] = {{ExportOption::Timecodes, tr("Timecodes")},
                                                             {ExportOption::Notes, tr("Notes")},
                                                             {ExportOption::Tags, tr("Tags")},
                                                             {ExportOption::Marks, tr("Starred and done marks")},
                                                             {ExportOption::Speakers, tr("Speakers")}};
    auto* optionBox = new QVBoxLayout;
    optionBox->setContentsMargins(0, 0, 0, 0);
    for (const auto& [option, title] : optionTitles) {
        auto* box = new QCheckBox(title);
        m_optionBoxes[option] = box;
        m_optionEnabled[option] = true;
        optionBox->addWidget(box);
    }
    m_optionBoxes[ExportOption::Timecodes]->setObjectName(QStringLiteral("timecodesBox"));
    m_optionBoxes[ExportOption::Notes]->setObjectName(QStringLiteral("notesBox"));
    m_optionBoxes[ExportOption::Tags]->setObjectName(QStringLiteral("tagsBox"));
    m_optionBoxes[ExportOption::Marks]->setObjectName(QStringLiteral("marksBox"));
    m_optionBoxes[ExportOption::Speakers]->setObjectName(QStringLiteral("speakersBox"));

    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    form->addRow(tr("Format:"), m_formatPop);
    form->addRow(tr("Export:"), scopeBox);
    form->addRow(tr("Include:"), optionBox);

    m_summary = captionLabel(QString(), this);
    m_summary->setObjectName(QStringLiteral("summaryLabel"));
    m_summary->setWordWrap(true);
    m_progress = new QProgressBar;
    m_progress->setObjectName(QStringLiteral("progress"));
    m_progress->setRange(0, 1000);
    m_progress->setTextVisible(false);
    m_progress->setMaximumHeight(8);
    m_progress->hide();

    m_exportButton = new QPushButton(tr("Export…"));
    m_exportButton->setObjectName(QStringLiteral("exportButton"));
    m_exportButton->setDefault(true);
    m_cancelButton = new QPushButton(tr("Cancel"));
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_exportButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(4);
    layout->addWidget(m_summary);
    layout->addWidget(m_progress);
    layout->addSpacing(4);
    layout->addLayout(buttons);

    const auto changed = [this] {
        if (m_loaded)
            m_controller->choicesChanged();
    };
    connect(m_formatPop, &QComboBox::currentIndexChanged, this, changed);
    connect(m_interviewPop, &QComboBox::currentIndexChanged, this, [this, changed] {
        // Picking an interview means exporting it.
        if (m_loaded && m_interviewPop->isEnabled())
            m_scopeButtons[Scope::Interview]->setChecked(true);
        changed();
    });
    connect(scopes, &QButtonGroup::buttonToggled, this, [changed](QAbstractButton*, bool on) {
        if (on)
            changed();
    });
    connect(m_exportButton, &QPushButton::clicked, this, [this] { m_controller->exportAction(); });
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { reject(); });
}

void ExportDialog::reject()
{
    m_controller->cancelAction();
}

void ExportDialog::closeDialog()
{
    done(m_written ? QDialog::Accepted : QDialog::Rejected);
}

void ExportDialog::updateEnabled()
{
    m_formatPop->setEnabled(!m_running);
    for (const auto& [scope, button] : m_scopeButtons)
        button->setEnabled(!m_running && m_scopeEnabled[scope]);
    m_interviewPop->setEnabled(!m_running && m_scopeEnabled[Scope::Interview]);
    for (const auto& [option, box] : m_optionBoxes)
        box->setEnabled(!m_running && m_optionEnabled[option]);
    m_exportButton->setEnabled(!m_running && m_exportEnabled);
    m_progress->setVisible(m_running);
}

// ---- ExportView

void ExportDialog::setFormatTitles(const QStringList& titles)
{
    m_formatPop->clear();
    m_formatPop->addItems(titles);
}

void ExportDialog::selectFormat(int index)
{
    m_formatPop->setCurrentIndex(index);
}

int ExportDialog::selectedFormat() const
{
    return m_formatPop->currentIndex();
}

void ExportDialog::selectScope(Scope scope)
{
    m_scopeButtons.at(scope)->setChecked(true);
}

ExportView::Scope ExportDialog::selectedScope() const
{
    for (const auto& [scope, button] : m_scopeButtons) {
        if (button->isChecked())
            return scope;
    }
    return Scope::Project;
}

void ExportDialog::setScopeEnabled(Scope scope, bool enabled)
{
    m_scopeEnabled[scope] = enabled;
    updateEnabled();
}

void ExportDialog::setShownTilesTitle(const QString& title)
{
    m_scopeButtons.at(Scope::ShownTiles)->setText(title);
}

void ExportDialog::setInterviewTitles(const QStringList& titles)
{
    m_interviewPop->clear();
    m_interviewPop->addItems(titles);
}

void ExportDialog::selectInterview(int index)
{
    m_interviewPop->setCurrentIndex(index);
}

int ExportDialog::selectedInterview() const
{
    return m_interviewPop->currentIndex();
}

void ExportDialog::setOptionEnabled(ExportOption option, bool enabled)
{
    m_optionEnabled[option] = enabled;
    updateEnabled();
}

void ExportDialog::setOptionChecked(ExportOption option, bool checked)
{
    m_optionBoxes.at(option)->setChecked(checked);
}

bool ExportDialog::isOptionChecked(ExportOption option) const
{
    return m_optionBoxes.at(option)->isChecked();
}

void ExportDialog::setSummary(const QString& text)
{
    m_summary->setText(text);
}

void ExportDialog::setExportEnabled(bool enabled)
{
    m_exportEnabled = enabled;
    updateEnabled();
}

void ExportDialog::setRunning(bool running)
{
    m_running = running;
    updateEnabled();
}

void ExportDialog::setProgressValue(double value)
{
    m_progress->setValue(static_cast<int>(value * 1000));
}

} // namespace quorvel
