#pragma once

#include "platform/Preferences.h"
#include "workspace/ExportView.h"

#include <QDialog>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace quorvel {

class ExportController;
struct Project;

// The export dialog: a thin Qt view over ExportController. It deletes itself when it closes.
//
//   auto* dialog = new ExportDialog(project, documentName, currentInterview, window);
//   dialog->setCompletion([](const QString& path) { … });
//   dialog->open();
//
// Escape, the Cancel button and the close box stop a running export (the dialog stays open
// until the export has let go of its file) and otherwise close the dialog.
class ExportDialog final : public QDialog, public ExportView {
    Q_OBJECT

public:
    ExportDialog(const Project& project, const QString& documentName, std::optional<qint64> currentInterview,
                 QWidget* parent = nullptr, Preferences& preferences = Preferences::standard());
    ~ExportDialog() override;

    void setCompletion(std::function<void(const QString&)> completion);
    ExportController& controller() { return *m_controller; }

    void reject() override;

    // Widgets, for the tests that drive the dialog.
    QComboBox* formatPop() const { return m_formatPop; }
    QComboBox* interviewPop() const { return m_interviewPop; }
    QRadioButton* scopeButton(Scope scope) const { return m_scopeButtons.at(scope); }
    QCheckBox* optionBox(ExportOption option) const { return m_optionBoxes.at(option); }
    QPushButton* exportButton() const { return m_exportButton; }
    QProgressBar* progressBar() const { return m_progress; }
    QLabel* summaryLabel() const { return m_summary; }

    // ExportView
    void setFormatTitles(const QStringList& titles) override;
    void selectFormat(int index) override;
    int selectedFormat() const override;
    void selectScope(Scope scope) override;
    Scope selectedScope() const override;
    void setScopeEnabled(Scope scope, bool enabled) override;
    void setShownTilesTitle(const QString& title) override;
    void setInterviewTitles(const QStringList& titles) override;
    void selectInterview(int index) override;
    int selectedInterview() const override;
    void setOptionEnabled(ExportOption option, bool enabled) override;
    void setOptionChecked(ExportOption option, bool checked) override;
    bool isOptionChecked(ExportOption option) const override;
    void setSummary(const QString& text) override;
    void setExportEnabled(bool enabled) override;
    void setRunning(bool running) override;
    void setProgressValue(double value) override;
    void closeDialog() override;

private:
    void build();
    void updateEnabled();

    std::unique_ptr<ExportController> m_controller;
    QComboBox* m_formatPop = nullptr;
    QComboBox* m_interviewPop = nullptr;
    std::map<Scope, QRadioButton*> m_scopeButtons;
    std::map<Scope, bool> m_scopeEnabled;
    std::map<ExportOption, QCheckBox*> m_optionBoxes;
    std::map<ExportOption, bool> m_optionEnabled;
    QLabel* m_summary = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_exportButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    bool m_exportEnabled = false;
    bool m_running = false;
    bool m_loaded = false;  // choices made before viewDidLoad has run are not the user's
    bool m_written = false; // the export was written: the dialog ends accepted
};

} // namespace quorvel
