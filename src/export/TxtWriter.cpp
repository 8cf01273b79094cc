#include "export/TxtWriter.h"

#include "export/ExportText.h"
#include "export/InterviewDetails.h"

#include <algorithm>

namespace quorvel {

using namespace exporttext;

QByteArray TxtWriter::bytes(const ExportedProject& project, const ExportOptions& options)
{
    QString out;
    out.reserve(project.tileCount() * 96);
    if (!project.titleLine().isEmpty())
        out += oneLine(project.titleLine()) + u'\n';
    for (const ExportedInterview& interview : project.interviews) {
        if (!out.isEmpty())
            out += u'\n';
        out += oneLine(interviewHeading(interview)) + u'\n';
        const QString details = interviewDetails(interview);
        if (!details.isEmpty())
            out += oneLine(details) + u'\n';
        out += u'\n';
        for (const ExportedTile& exported : interview.tiles) {
            const Tile& tile = exported.tile;
            const qsizetype lineStart = out.size();
            if (options.timecodes)
                out += u'[' + clockTime(tile.start) + QStringLiteral("] ");
            if (options.marks) {
                if (tile.starred)
                    out += QStringLiteral("★ ");
                if (tile.isDone())
                    out += QStringLiteral("✓ ");
            }
            if (options.speakers) {
                if (const QString speaker = interview.speakerName(tile); !speaker.isEmpty())
                    out += speaker + QStringLiteral(": ");
            }
            if (hasLineBreak(tile.text)) {
                // The tile's further lines start under its first, so the eye still finds where
                // each tile begins; without a time or a mark they are indented all the same.
                const QString indent(std::max<qsizetype>(out.size() - lineStart, 4), u' ');
                const QStringList tileLines = lines(tile.text);
                out += tileLines.constFirst();
                for (qsizetype l = 1; l < tileLines.size(); ++l)
                    out += u'\n' + indent + tileLines.at(l);
            } else {
                out += tile.text;
            }
            if (options.tags && !tile.tags.isEmpty())
                out += QStringLiteral(" [") + oneLine(tile.tags.join(QStringLiteral("; "))) + u']';
            out += u'\n';
            if (options.notes && tile.notes && !tile.notes->isEmpty()) {
                for (const QString& line : lines(*tile.notes))
                    out += QStringLiteral("    > ") + line + u'\n';
            }
        }
    }
    return out.toUtf8();
}

} // namespace quorvel
