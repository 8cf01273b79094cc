#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace quorvel {

// Open and save panels. The application installs dialogs; tests a fake that answers as told.
class FilePanels {
public:
    virtual ~FilePanels() = default;
    // nameFilters in Qt's form, e.g. "Audio (*.m4a *.mp3)". Nothing when the user cancels.
    virtual std::optional<QString> openFile(const QString& title, const QStringList& nameFilters) = 0;
    // The panel itself refuses an existing file only if the caller asks through its own check.
    virtual std::optional<QString> saveFile(const QString& title, const QString& suggestedName,
                                            const QStringList& nameFilters) = 0;

    static FilePanels& current();
    static void install(FilePanels* panels); // not owned; nullptr restores the none-chosen default
};

} // namespace quorvel
