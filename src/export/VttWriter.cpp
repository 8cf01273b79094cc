#include "export/VttWriter.h"

#include "export/SubtitleCues.h"

namespace quorvel {

namespace {

QString escaped(const QString& line)
{
    QString out;
    out.reserve(line.size());
    for (QChar c : line) {
        switch (c.unicode()) {
        case u'&': out += QStringLiteral("&amp;"); break;
        case u'<': out += QStringLiteral("&lt;"); break;
        case u'>': out += QStringLiteral("&gt;"); break;
        default: out += c;
        }
    }
    return out;
}

} // namespace

QByteArray VttWriter::bytes(const ExportedProject& project, const ExportOptions&)
{
    QString out = QStringLiteral("WEBVTT\n");
    if (project.interviews.isEmpty())
        return out.toUtf8();
    qsizetype number = 0;
    for (const SubtitleCue& cue : subtitleCues(project.interviews.constFirst())) {
        out += u'\n' + QString::number(++number) + u'\n';
        out += subtitleTime(cue.startMs, u'.') + QStringLiteral(" --> ") + subtitleTime(cue.endMs, u'.') + u'\n';
        for (const QString& line : cue.lines)
            out += escaped(line) + u'\n';
    }
    return out.toUtf8();
}

} // namespace quorvel
