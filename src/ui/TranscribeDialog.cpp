#include "ui/TranscribeDialog.h"
#include "ui/PopUps.h"

#include "transcription/TranscribeController.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvel {

TranscribeDialog::TranscribeDialog(Content* content, std::function<void(Content*)> completion, QWidget* parent,
                                   Preferences& defaults)
    : QDialog(parent), m_controller(std::make_unique<TranscribeController>(*this, content, defaults))
{
    setObjectName(QStringLiteral("TranscribeDialog"));
    setWindowTitle(tr("New interview"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_controller->setCallback([this, completion = std::move(completion)](Content* c) {
        m_confirmed = true;
        if (completion)
            completion(c);
    });
    build();
}

TranscribeDialog::~TranscribeDialog() = default;

void TranscribeDialog::build()
{
    m_nameField = new QLineEdit;
    m_nameField->setObjectName(QStringLiteral("nameField"));
    m_commentField = new QLineEdit;
    m_commentField->setObjectName(QStringLiteral("commentField"));
    m_categoryBox = new QComboBox;
    m_categoryBox->setObjectName(QStringLiteral("CategoryBox"));
    m_categoryBox->setEditable(true);
    m_categoryBox->setInsertPolicy(QComboBox::NoInsert); // a typed category is read, not added
    m_datePicker = new QDateTimeEdit;
    m_datePicker->setObjectName(QStringLiteral("datePicker"));
    m_datePicker->setCalendarPopup(true);
    m_datePicker->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm"));
    m_modelPop = new QComboBox;
    m_modelPop->setObjectName(QStringLiteral("modelPop"));
    m_langPop = new QComboBox;
    m_langPop->setObjectName(QStringLiteral("langPop"));
    m_separateSpeakers = new QCheckBox(tr("Separate speakers"));
    m_separateSpeakers->setObjectName(QStringLiteral("separateSpeakersBox"));
    // Model names and categories can be long; the names of the languages are not.
    m_modelPop->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_modelPop->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_categoryBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_langPop->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    m_fileName = new QLabel;
    m_fileName->setObjectName(QStringLiteral("fileName"));
    m_fileName->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_fileName->setTextFormat(Qt::PlainText);
    m_chooseBtn = new QPushButton(tr("Choose File…"));
    m_chooseBtn->setObjectName(QStringLiteral("chooseBtn"));
    m_chooseBtn->setAutoDefault(false);
    m_chooseBtn->setEnabled(false); // offered once a file could not be used or none was chosen
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_fileName, 1);
    fileRow->addWidget(m_chooseBtn);

    m_form = new QFormLayout;
    m_form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    m_form->addRow(tr("File"), fileRow);
    m_form->addRow(tr("Name"), m_nameField);
    m_form->addRow(tr("Comment"), m_commentField);
    m_form->addRow(tr("Category"), m_categoryBox);
    m_form->addRow(tr("Date"), m_datePicker);
    m_form->addRow(tr("Model"), m_modelPop);
    m_form->addRow(tr("Language"), m_langPop);
    // Two lavalier microphones, one per channel: the tiles then know who speaks.
    m_oneVoicePerChannel = new QCheckBox(tr("One voice per channel"));
    m_oneVoicePerChannel->setObjectName(QStringLiteral("oneVoicePerChannel"));
    m_oneVoicePerChannel->setToolTip(tr("Each tile gets the speaker of the channel that is louder "
                                                    "while it is spoken: the first speaker for the left channel, "
                                                    "the second for the right"));
    m_form->addRow(QString(), m_oneVoicePerChannel);
    m_form->setRowVisible(m_oneVoicePerChannel, false);
    m_form->addRow(QString(), m_separateSpeakers);

    m_actionLabel = new QLabel;
    m_actionLabel->setObjectName(QStringLiteral("actionLabel"));
    m_actionLabel->setWordWrap(true);
    m_progress = new QProgressBar;
    m_progress->setObjectName(QStringLiteral("progress"));
    m_progress->setRange(0, 0); // busy: FFmpeg's progress goes to the label
    m_progress->setTextVisible(false);
    m_progress->setMaximumHeight(8);
    m_progress->hide();

    m_transcribeBtn = new QPushButton(tr("Transcribe"));
    m_transcribeBtn->setObjectName(QStringLiteral("transcribeBtn"));
    m_transcribeBtn->setDefault(true);
    // Until the file is prepared and the form filled.
    m_transcribeBtn->setEnabled(false);
    m_closeBtn = new QPushButton(tr("Close"));
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_closeBtn);
    buttons->addWidget(m_transcribeBtn);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_form);
    layout->addSpacing(6);
    layout->addWidget(m_actionLabel);
    layout->addWidget(m_progress);
    layout->addStretch(1);
    layout->addLayout(buttons);
    setMinimumWidth(460);

    // `activated` comes from the user only, never from filling or selecting in code.
    connect(m_modelPop, &QComboBox::activated, this, [this](int i) { m_controller->modelChoice(m_modelPop->itemText(i)); });
    connect(m_transcribeBtn, &QPushButton::clicked, this, [this] { m_controller->transcribeAction(); });
    connect(m_closeBtn, &QPushButton::clicked, this, &TranscribeDialog::reject);
    connect(m_chooseBtn, &QPushButton::clicked, this, [this] { m_controller->chooseAnotherFile(); });
}

void TranscribeDialog::setFileName(const QString& name)
{
    // A long name is shortened in its middle, where it says least; the whole of it is the tooltip.
    m_fileName->setToolTip(name);
    m_fileName->setText(m_fileName->fontMetrics().elidedText(name, Qt::ElideMiddle, 320));
}

void TranscribeDialog::setChooseEnabled(bool enabled) { m_chooseBtn->setEnabled(enabled); }

void TranscribeDialog::offerOneVoicePerChannel(bool offered)
{
    m_oneVoicePerChannel->setChecked(offered);
    m_form->setRowVisible(m_oneVoicePerChannel, offered);
}

bool TranscribeDialog::oneVoicePerChannel() const
{
    return m_form->isRowVisible(m_oneVoicePerChannel) && m_oneVoicePerChannel->isChecked();
}

void TranscribeDialog::setPresetFile(const QString& path)
{
    m_controller->setPresetFile(path);
}

void TranscribeDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_loaded) {
        m_loaded = true;
        m_controller->viewDidLoad();
    }
}

void TranscribeDialog::reject()
{
    // Escape, the close box and "Close" all arrive here; the controller decides what the
    // closing drops and then calls closeDialog, which comes back with m_closing set.
    if (!m_closing) {
        m_controller->closeTranscribeWindow();
        if (m_controller->state() != TranscribeController::State::Closed)
            return; // the user chose to go on preparing
    }
    if (!m_closing) {
        m_closing = true; // the controller had already closed; make sure the window goes
        QDialog::reject();
    }
}

void TranscribeDialog::closeDialog()
{
    if (m_closing)
        return;
    m_closing = true;
    done(m_confirmed ? QDialog::Accepted : QDialog::Rejected);
}

void TranscribeDialog::setModelItems(const QStringList& titles)
{
    m_modelPop->clear();
    m_modelPop->addItems(titles);
}

void TranscribeDialog::selectModel(const QString& title)
{
    selectTitle(m_modelPop, title);
}

QString TranscribeDialog::selectedModel() const
{
    return m_modelPop->currentText();
}

void TranscribeDialog::setModelPopHidden(bool hidden)
{
    m_form->setRowVisible(m_modelPop, !hidden);
}

void TranscribeDialog::setModelPopEnabled(bool enabled)
{
    m_modelPop->setEnabled(enabled);
}

void TranscribeDialog::setLanguageItems(const QStringList& titles)
{
    quorvel::setLanguageItems(m_langPop, titles);
}

void TranscribeDialog::selectLanguage(const QString& title)
{
    selectLanguageCode(m_langPop, title);
}

QString TranscribeDialog::selectedLanguage() const
{
    return languageCodeAt(m_langPop, m_langPop->currentIndex());
}

void TranscribeDialog::setLanguagePopHidden(bool hidden)
{
    m_form->setRowVisible(m_langPop, !hidden);
}

void TranscribeDialog::setSeparateSpeakersHidden(bool hidden)
{
    m_form->setRowVisible(m_separateSpeakers, !hidden);
}

void TranscribeDialog::setSeparateSpeakers(bool on)
{
    m_separateSpeakers->setChecked(on);
}

bool TranscribeDialog::separateSpeakers() const
{
    return m_separateSpeakers->isChecked();
}

void TranscribeDialog::setDatePickerHidden(bool hidden)
{
    m_form->setRowVisible(m_datePicker, !hidden);
}

void TranscribeDialog::setDate(const QDateTime& date)
{
    m_datePicker->setDateTime(date.toLocalTime());
    m_givenDate = date;
    m_givenDateShown = m_datePicker->dateTime();
}

QDateTime TranscribeDialog::date() const
{
    // The picker shows minutes; an untouched date keeps its seconds and milliseconds.
    const QDateTime shown = m_datePicker->dateTime();
    return shown == m_givenDateShown ? m_givenDate : shown;
}

void TranscribeDialog::setFieldsEnabled(bool enabled)
{
    m_nameField->setEnabled(enabled);
    m_commentField->setEnabled(enabled);
    m_categoryBox->setEnabled(enabled);
    // A disabled field hands the focus on to the next widget, which is "Close" while the audio
    // is prepared: a space typed for the name would press it. The dialog keeps the focus
    // instead (Escape still reaches it); once the form is ready, typing goes to the name.
    if (!enabled)
        setFocus(Qt::OtherFocusReason);
    else if (isVisible())
        m_nameField->setFocus(Qt::OtherFocusReason);
}

void TranscribeDialog::setName(const QString& name)
{
    m_nameField->setText(name);
}

QString TranscribeDialog::name() const
{
    return m_nameField->text();
}

QString TranscribeDialog::comment() const
{
    return m_commentField->text();
}

void TranscribeDialog::setCategoryItems(const QStringList& items)
{
    m_categoryBox->clear();
    m_categoryBox->addItems(items);
}

QString TranscribeDialog::category() const
{
    return m_categoryBox->currentText();
}

void TranscribeDialog::setTranscribeEnabled(bool enabled)
{
    m_transcribeBtn->setEnabled(enabled);
}

void TranscribeDialog::setActionLabel(const QString& text)
{
    m_actionLabel->setText(text);
}

void TranscribeDialog::setProgressHidden(bool hidden)
{
    m_progress->setHidden(hidden);
}

} // namespace quorvel
