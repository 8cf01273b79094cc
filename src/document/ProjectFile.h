#pragma once

#include "document/Project.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QIODevice;

namespace quorvel {

class ReadOnlyFile;

namespace plist {
class PlistSource;
class PlistValue;
} // namespace plist

// Reading and writing project files (binary property lists whose root dictionary is a Project).
struct ProjectReadResult {
    std::optional<Project> project;
    QString error; // a clear, one-line reason when project is empty
    // The open file a project was read from (readProjectFile): its audio is read from there.
    std::shared_ptr<const ReadOnlyFile> file;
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

// Opens the file (a regular file only) and decodes it where it lies, reading everything but the
// data values: each interview's audioData and textData is a range of the file, read when used.
// The file stays open while the project (or a copy of its bytes) refers to it.
ProjectReadResult readProjectFile(const QString& path);
// The same from any source: the checks and messages of decodeProject, without a tree in between.
ProjectReadResult decodeProjectFrom(plist::PlistSource& source);

// Encodes to a device (streaming; 64-bit offsets). False with a reason when the device fails.
bool encodeProject(const Project& project, QIODevice& device, QString* error = nullptr);
QByteArray encodeProject(const Project& project);
// What a save leaves behind: the new file, open, and each byte field written, old and new.
struct SavedProjectFile {
    std::shared_ptr<const ReadOnlyFile> file;
    std::vector<std::pair<SharedBytes, SharedBytes>> data;
    // Points the project's byte fields that this save wrote at the new file (nothing is read),
    // so that the old file, and the memory of audio not yet saved, can be let go.
    // True when something moved.
    bool rebase(Project& project) const;
};

// The interviews whose audio or document lies in a file that no longer holds it (another program
// shortened it or wrote to it in place while it was open), by name; empty when every byte can
// still be trusted.
QStringList interviewsWithUnreadableData(const Project& project);
// The project without those byte fields: what can still be saved of it.
Project withoutUnreadableData(Project project);

// Writes atomically: the new file is written beside the old one, synced and renamed over it, so
// a crash or a kill at any moment leaves the old file or the new one, whole. Audio read from a
// file is copied from there inside the kernel; when that file no longer holds it as it did,
// nothing is written and the reason names the interviews. `permissions` (e.g. 0600) replaces the
// usual ones; `saved`, when given, receives the new file.
bool writeProjectFile(const Project& project, const QString& path, QString* error = nullptr,
                      SavedProjectFile* saved = nullptr, int permissions = -1);

} // namespace quorvel
