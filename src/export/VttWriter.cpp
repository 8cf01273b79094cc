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

// A voice span's annotation ends at the first '>' and at the end of the line, and '&' starts a
// character reference in it: those become references too (the name arrives on one line).
QString voiceSpan(const QString& speaker)
{
    return QStringLiteral("<v ") + escaped(speaker) + u'>';
}

} // namespace

QByteArray VttWriter::bytes(const ExportedProject& project, const ExportOptions& options)
{
    QString out = QStringLiteral("WEBVTT\n");
    if (project.interviews.isEmpty())
        return out.toUtf8();
    qsizetype number = 0;
    for (const SubtitleCue& cue : subtitleCues(project.interviews.constFirst())) {
        out += u'\n' + QString::number(++number) + u'\n';
        out += subtitleTime(cue.startMs, u'.') + QStringLiteral(" --> ") + subtitleTime(cue.endMs, u'.') + u'\n';
        // The span covers the whole cue, where its end tag may be left out.
        if (options.speakers && !cue.speaker.isEmpty())
            out += voiceSpan(cue.speaker);
        for (const QString& line : cue.lines)
            out += escaped(line) + u'\n';
        if (options.speakers && !cue.speaker.isEmpty() && cue.lines.isEmpty())
            out += u'\n';
    }
    return out.toUtf8();
}

} // namespace quorvel
