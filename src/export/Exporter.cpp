#include "export/Exporter.h"

#include "export/ExportLog.h"
#include "export/ExportOutput.h"
#include "export/ExportProgress.h"
#include "export/ExportWriter.h"
#include "export/ExportedProject.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace quorvel {

namespace {

class NoProgress final : public ExportProgress {
public:
    void setProgress(double) override {}
};

} // namespace

ExportResult exportProject(const Project& project, const ExportRequest& request, const QString& path,
                           ExportProgress* progress)
{
    NoProgress none;
    ExportProgress& report = progress ? *progress : none;
    QElapsedTimer timer;
    timer.start();
    if (const QString why = whyNotExportTarget(path, request.projectPath, request.replaceProjects); !why.isEmpty())
        return ExportResult::failure(why);
    const ExportedProject exported = gatherExport(project, request.scope);
    if (exportFormatIsSubtitles(request.format) && exported.interviews.size() > 1)
        return ExportResult::failure(QCoreApplication::translate(
            "ExportWriter", "subtitles hold one interview; these tiles come from %n interview(s)", nullptr,
            int(exported.interviews.size())));
    // An empty SubRip file is no subtitle file to the players that open it.
    if (request.format == ExportFormat::Srt && exported.tileCount() == 0) {
        const QString name = exported.interviews.isEmpty() ? exported.title() : exported.interviews.constFirst().name();
        return ExportResult::failure(name.isEmpty() ? QCoreApplication::translate("ExportWriter", "There are no tiles to export")
                                                    : QCoreApplication::translate("ExportWriter", "“%1” has no tiles to export").arg(name));
    }
    report.setProgress(0);
    const ExportResult result = ExportWriter::forFormat(request.format)->write(exported, request.options, path, report);
    // Counts and times only: names and texts are the participants' words.
    if (result.ok())
        qCInfo(lcExport, "exported %lld tiles of %lld interviews as %s in %lld ms", static_cast<long long>(exported.tileCount()),
               static_cast<long long>(exported.interviews.size()), qPrintable(exportFormatExtension(request.format)),
               static_cast<long long>(timer.elapsed()));
    else if (result.cancelled)
        qCInfo(lcExport, "export as %s cancelled", qPrintable(exportFormatExtension(request.format)));
    else
        qCWarning(lcExport, "export as %s failed", qPrintable(exportFormatExtension(request.format)));
    return result;
}

qsizetype exportedInterviewCount(const Project& project, const ExportScope& scope)
{
    return gatherExport(project, scope).interviews.size();
}

QString exportFileName(const QString& name, ExportFormat format)
{
    QString base;
    base.reserve(name.size());
    for (QChar c : name) {
        // '/' and NUL make a path; the others are refused by the file systems of USB sticks.
        if (c == u'/' || c == u'\\' || c == u':' || c == u'*' || c == u'?' || c == u'"' || c == u'<' || c == u'>'
            || c == u'|' || c.unicode() < 0x20)
            base += u'_';
        else
            base += c;
    }
    base = base.trimmed();
    while (base.startsWith(u'.'))
        base.remove(0, 1);
    if (base.isEmpty())
        base = QStringLiteral("Export");
    return base + u'.' + exportFormatExtension(format);
}

} // namespace quorvel
