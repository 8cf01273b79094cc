#pragma once

#include "platform/FilePanels.h"

namespace quorvel {

// Open and save panels as Qt file dialogs over the active window.
class DialogFilePanels final : public FilePanels {
public:
    std::optional<QString> openFile(const QString& title, const QStringList& nameFilters) override;
    std::optional<QString> saveFile(const QString& title, const QString& suggestedName,
                                    const QStringList& nameFilters) override;

    // "Project (*.quorvel *.x)" gives "quorvel": the suffix a typed name without one gets.
    static QString defaultSuffix(const QStringList& nameFilters);
};

} // namespace quorvel
