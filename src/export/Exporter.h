#pragma once

#include "document/Project.h"
#include "export/ExportFormat.h"
#include "export/ExportOptions.h"
#include "export/ExportResult.h"
#include "export/ExportScope.h"

namespace quorvel {

class ExportProgress;

struct ExportRequest {
    ExportFormat format = ExportFormat::Docx;
    ExportScope scope;
    ExportOptions options;
    // The file the project was read from. An export never replaces it, nor any other project
    // file, unless told to: one mistyped name would lose the project.
    QString projectPath;
    bool replaceProjects = false;
};

// Writes the part of project that request.scope names to path in request.format. The project
// is a copy the caller may hand to another thread: exports of long recordings take a while.
// Subtitles need the scope to hold at most one interview. path may be a character device
// (/dev/null), which is written into; see whyNotExportTarget for the targets refused.
ExportResult exportProject(const Project& project, const ExportRequest& request, const QString& path,
                           ExportProgress* progress = nullptr);

// How many interviews the scope holds (subtitles need one; a scope of tiles leaves out the
// interviews without any of them).
qsizetype exportedInterviewCount(const Project& project, const ExportScope& scope);

// A file name from a name the researcher gave (document, interview): without the characters
// that would make it a path or that file systems refuse; never empty, never "." or "..".
QString exportFileName(const QString& name, ExportFormat format);

} // namespace quorvel
