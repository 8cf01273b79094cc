#pragma once

#include "document/Project.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class QIODevice;

namespace quorvel {

namespace plist {
class PlistValue;
}

// Reading and writing project files (binary property lists whose root dictionary is a Project).
struct ProjectReadResult {
    std::optional<Project> project;
    QString error; // a clear, one-line reason when project is empty
    explicit operator bool() const { return project.has_value(); }
};

// Decodes the bytes in one pass; audioData and textData come out as slices of `bytes`.
// A file of the legacy format (an interview whose "model" is a number) fails here.
ProjectReadResult decodeProject(std::shared_ptr<const QByteArray> bytes);
// Decodes a file of the legacy format for its conversion: each interview's "model" must be
// absent or one of the legacy model numbers 0 to 4, and is dropped; a text model fails, as
// does any other number. Everything else reads as in decodeProject.
ProjectReadResult decodeLegacyProject(std::shared_ptr<const QByteArray> bytes);

// The property-list form of a project, both ways, for code that already holds a decoded list.
enum class ModelFormat { FileName, LegacyNumber };
ProjectReadResult projectFromPlist(const plist::PlistValue& root, ModelFormat models = ModelFormat::FileName);
plist::PlistValue plistFromProject(const Project& project);

// Reads the whole file once and decodes it.
ProjectReadResult readProjectFile(const QString& path);

// Encodes to a device (streaming; 64-bit offsets). False with a reason when the device fails.
bool encodeProject(const Project& project, QIODevice& device, QString* error = nullptr);
QByteArray encodeProject(const Project& project);
// Writes atomically through QSaveFile: a crash mid-save leaves the old file whole.
bool writeProjectFile(const Project& project, const QString& path, QString* error = nullptr);

} // namespace quorvel
