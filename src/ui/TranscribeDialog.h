#pragma once

#include "platform/Preferences.h"
#include "transcription/TranscribeView.h"

#include <QDateTime>
#include <QDialog>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QFormLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace quorvel {

class Content;
class TranscribeController;

// The new-interview dialog: a thin Qt view over TranscribeController. It deletes itself when it
// closes; the opener keeps at most a QPointer to it. The Content must outlive the dialog.
//
//   auto* dialog = new TranscribeDialog(content, [this](Content* c) { interviewDialogFinished(c); }, window);
//   dialog->setPresetFile(droppedPath); // optional: instead of the open panel
//   dialog->open();
//
// The open panel (or the preset file) comes right after the dialog is first shown. Escape, the
// "Close" button and the window's close box all go through closeTranscribeWindow:, which drops
// an interview that was prepared but never confirmed.
class TranscribeDialog final : public QDialog, public TranscribeView {
    Q_OBJECT

public:
    TranscribeDialog(Content* content, std::function<void(Content*)> completion, QWidget* parent = nullptr,
                     Preferences& defaults = Preferences::standard());
    ~TranscribeDialog() override;

    void setPresetFile(const QString& path);
    TranscribeController& controller() { return *m_controller; }

    void reject() override;

    // TranscribeView
    void setModelItems(const QStringList& titles) override;
    void selectModel(const QString& title) override;
    QString selectedModel() const override;
    void setModelPopHidden(bool hidden) override;
    void setModelPopEnabled(bool enabled) override;
    void setLanguageItems(const QStringList& titles) override;
    void selectLanguage(const QString& title) override;
    QString selectedLanguage() const override;
    void setLanguagePopHidden(bool hidden) override;
    void setSeparateSpeakersHidden(bool hidden) override;
    void setSeparateSpeakers(bool on) override;
    bool separateSpeakers() const override;
    void setDatePickerHidden(bool hidden) override;
    void setDate(const QDateTime& date) override;
    QDateTime date() const override;
    void setFieldsEnabled(bool enabled) override;
    void setName(const QString& name) override;
    QString name() const override;
    QString comment() const override;
    void setCategoryItems(const QStringList& items) override;
    QString category() const override;
    void offerOneVoicePerChannel(bool offered) override;
    bool oneVoicePerChannel() const override;
    void setTranscribeEnabled(bool enabled) override;
    void setActionLabel(const QString& text) override;
    void setProgressHidden(bool hidden) override;
    void setFileName(const QString& name) override;
    void setChooseEnabled(bool enabled) override;
    void closeDialog() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();

    std::unique_ptr<TranscribeController> m_controller;
    bool m_loaded = false;
    bool m_closing = false;   // the controller has asked to close: no second pass through it
    bool m_confirmed = false; // the completion ran: the dialog ends accepted
    QDateTime m_givenDate;      // as the controller gave it, before the picker's rounding
    QDateTime m_givenDateShown; // what the picker made of it

    QFormLayout* m_form = nullptr;
    QComboBox* m_langPop = nullptr;
    QComboBox* m_modelPop = nullptr;
    QCheckBox* m_separateSpeakers = nullptr;
    QLineEdit* m_nameField = nullptr;
    QLineEdit* m_commentField = nullptr;
    QComboBox* m_categoryBox = nullptr;
    QDateTimeEdit* m_datePicker = nullptr;
    QLabel* m_actionLabel = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_transcribeBtn = nullptr;
    QPushButton* m_closeBtn = nullptr;
    QPushButton* m_chooseBtn = nullptr;
    QLabel* m_fileName = nullptr;
    QCheckBox* m_oneVoicePerChannel = nullptr;
};

} // namespace quorvel
