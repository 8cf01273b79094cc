#pragma once

// Open and save panels that answer with a prepared path (none: the user cancelled) and record
// what they were asked, installed for their lifetime.

#include "platform/FilePanels.h"

#include <QStringList>

#include <optional>
#include <utility>

namespace quorvel::test {

class ScriptedFilePanels final : public FilePanels {
public:
    ScriptedFilePanels() { FilePanels::install(this); }
    ~ScriptedFilePanels() override { FilePanels::install(nullptr); }
    ScriptedFilePanels(const ScriptedFilePanels&) = delete;
    ScriptedFilePanels& operator=(const ScriptedFilePanels&) = delete;

    std::optional<QString> openFile(const QString&, const QStringList& nameFilters) override
    {
        ++opened;
        filters = nameFilters;
        return std::exchange(nextOpen, {});
    }
    std::optional<QString> saveFile(const QString&, const QString& suggestedName, const QStringList& nameFilters) override
    {
        ++saved;
        suggested = suggestedName;
        filters = nameFilters;
        return std::exchange(nextSave, {});
    }

    std::optional<QString> nextOpen, nextSave; // answered once
    int opened = 0, saved = 0;
    QString suggested;   // the name the last save panel suggested
    QStringList filters; // the last panel's filters
};

} // namespace quorvel::test
