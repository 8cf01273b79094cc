#include "export/SrtWriter.h"

#include "export/SubtitleCues.h"

#include <utility>

namespace quorvel {

namespace {

// SubRip has no escapes, and its readers take "<" before a letter or "/" for the start of a
// tag (<i>, </font>) and drop what they cannot show: "<non>" would vanish. A zero-width space
// after the "<" keeps the text as the researcher sees it.
QString withoutMarkup(const QString& line)
{
    if (!line.contains(u'<'))
        return line;
    QString out;
    out.reserve(line.size() + 4);
    for (qsizetype i = 0; i < line.size(); ++i) {
        out += line.at(i);
        if (line.at(i) == u'<' && i + 1 < line.size() && (line.at(i + 1).isLetter() || line.at(i + 1) == u'/'))
            out += QChar(0x200B);
    }
    return out;
}

} // namespace

QByteArray SrtWriter::bytes(const ExportedProject& project, const ExportOptions& options)
{
    QString out;
    if (project.interviews.isEmpty())
        return {};
    qsizetype number = 0;
    for (const SubtitleCue& cue : subtitleCues(project.interviews.constFirst())) {
        out += QString::number(++number) + u'\n';
        out += subtitleTime(cue.startMs, u',') + QStringLiteral(" --> ") + subtitleTime(cue.endMs, u',') + u'\n';
        QStringList lines = cue.lines;
        if (options.speakers && !cue.speaker.isEmpty()) {
            // The name opens the cue's first line; a tile without text still says who spoke.
            if (lines.isEmpty())
                lines << cue.speaker + u':';
            else
                lines.first().prepend(cue.speaker + QStringLiteral(": "));
        }
        for (const QString& line : std::as_const(lines))
            out += withoutMarkup(line) + u'\n';
        // A cue with no text line would read as a cue without text or be skipped; a no-break
        // space keeps the tile's place on the time line.
        if (lines.isEmpty())
            out += QStringLiteral("\u00A0\n");
        out += u'\n';
    }
    return out.toUtf8();
}

} // namespace quorvel
