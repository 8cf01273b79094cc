#pragma once

#include "document/Project.h"

#include <QString>

namespace quorvel {

// Project files of the earlier format keep an interview's model as a number (0 tiny … 4 large)
// where the current format has a file name. They cannot be opened as documents; they are
// converted into a new project file, and the legacy file is never changed.
//
// The legacy records read straight into the current ones (decodeLegacyProject drops the model
// number), so a legacy project is a Project here.

// The pure conversion: no model, the language fr whatever it was, no hidden tiles.
Project convertLegacyProject(const Project& legacy);

struct LegacyConversionResult {
    enum class Status { Written, Cancelled, Failed };
    Status status = Status::Cancelled;
    QString path;   // the file written
    QString reason; // one line, when it failed or wrote nothing
    bool written() const { return status == Status::Written; }
};

// Reads and converts `legacyPath` into a new file at `newPath`. An existing file at `newPath` is
// never replaced, not even the legacy file itself.
LegacyConversionResult convertLegacyFile(const QString& legacyPath, const QString& newPath);

// The name the save panel suggests: the legacy file's name without its extension, "-converted".
QString convertedFileName(const QString& legacyPath);

// The interactive command: an open panel for the legacy file, a save panel for the new one
// (through the file-panel role). A failure, or a choice that would replace a file, is told in
// one alert; cancelling a panel is not.
LegacyConversionResult convertLegacyDocument();

} // namespace quorvel
