#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace quorvel {

// What the new-interview dialog's logic needs from its widgets. Pop-ups are filled with titles
// and selected by title; selecting a title no item has leaves the selection as it is, and a
// freshly filled pop-up has its first item selected.
class TranscribeView {
public:
    virtual ~TranscribeView() = default;

    virtual void setModelItems(const QStringList& titles) = 0; // replaces every item
    virtual void selectModel(const QString& title) = 0;
    virtual QString selectedModel() const = 0;                 // empty when the pop-up has no item
    virtual void setModelPopHidden(bool hidden) = 0;
    virtual void setModelPopEnabled(bool enabled) = 0;

    virtual void setLanguageItems(const QStringList& titles) = 0;
    virtual void selectLanguage(const QString& title) = 0;
    virtual QString selectedLanguage() const = 0;
    virtual void setLanguagePopHidden(bool hidden) = 0;

    // The cloud service's choice to tell the voices apart ("Separate speakers").
    virtual void setSeparateSpeakersHidden(bool hidden) = 0;
    virtual void setSeparateSpeakers(bool on) = 0;
    virtual bool separateSpeakers() const = 0;

    virtual void setDatePickerHidden(bool hidden) = 0;
    virtual void setDate(const QDateTime& date) = 0;
    virtual QDateTime date() const = 0;

    // Name, comment and category fields together.
    virtual void setFieldsEnabled(bool enabled) = 0;
    virtual void setName(const QString& name) = 0;
    virtual QString name() const = 0;
    virtual QString comment() const = 0;
    virtual void setCategoryItems(const QStringList& items) = 0; // the choices; the text stays free
    virtual QString category() const = 0;

    // "One voice per channel": offered, ticked, for a recording with two channels, whose
    // tiles can then take their speakers from the louder channel. False when not offered.
    virtual void offerOneVoicePerChannel(bool offered) = 0;
    virtual bool oneVoicePerChannel() const = 0;

    virtual void setTranscribeEnabled(bool enabled) = 0;
    virtual void setActionLabel(const QString& text) = 0;
    virtual void setProgressHidden(bool hidden) = 0; // a busy indicator, no value

    // The chosen file's name, shown so the user knows what is being prepared.
    virtual void setFileName(const QString& name) = 0;
    // The button that opens the file panel again, offered once a file could not be used.
    virtual void setChooseEnabled(bool enabled) = 0;

    // Closes the dialog for good. Never leads back into the controller's own close action.
    virtual void closeDialog() = 0;
};

} // namespace quorvel
