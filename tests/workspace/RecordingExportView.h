#pragma once

// A view for the export dialog's logic that keeps what the dialog would show.

#include "workspace/ExportView.h"

#include <QList>

#include <map>

namespace quorvel::test {

class RecordingExportView final : public ExportView {
public:
    QStringList formats, interviews;
    int format = -1, interview = -1;
    Scope scope = Scope::Project;
    std::map<Scope, bool> scopeEnabled;
    QString shownTilesTitle, summary;
    std::map<ExportOption, bool> optionEnabled, optionChecked;
    bool exportEnabled = false, running = false, closed = false;
    QList<double> progress; // every value set, in order

    void setFormatTitles(const QStringList& titles) override
    {
        formats = titles;
        format = titles.isEmpty() ? -1 : 0;
    }
    void selectFormat(int index) override { format = index; }
    int selectedFormat() const override { return format; }
    void selectScope(Scope s) override { scope = s; }
    Scope selectedScope() const override { return scope; }
    void setScopeEnabled(Scope s, bool enabled) override { scopeEnabled[s] = enabled; }
    void setShownTilesTitle(const QString& title) override { shownTilesTitle = title; }
    void setInterviewTitles(const QStringList& titles) override
    {
        interviews = titles;
        interview = titles.isEmpty() ? -1 : 0;
    }
    void selectInterview(int index) override { interview = index; }
    int selectedInterview() const override { return interview; }
    void setOptionEnabled(ExportOption option, bool enabled) override { optionEnabled[option] = enabled; }
    void setOptionChecked(ExportOption option, bool checked) override { optionChecked[option] = checked; }
    bool isOptionChecked(ExportOption option) const override
    {
        auto it = optionChecked.find(option);
        return it != optionChecked.end() && it->second;
    }
    void setSummary(const QString& text) override { summary = text; }
    void setExportEnabled(bool enabled) override { exportEnabled = enabled; }
    void setRunning(bool r) override { running = r; }
    void setProgressValue(double value) override { progress << value; }
    void closeDialog() override { closed = true; }
};

} // namespace quorvel::test
