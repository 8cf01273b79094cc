#include "export/CsvWriter.h"

#include "export/ExportText.h"

#include <optional>

namespace quorvel {

namespace {

bool needsQuotes(const QString& field, QStringView specials)
{
    for (QChar c : field) {
        if (specials.contains(c))
            return true;
    }
    return false;
}

QString quoted(const QString& field)
{
    return u'"' + QString(field).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// One record: fields separated by commas and ended by CR LF; with a last field, that one too.
void appendRecord(QString& out, std::initializer_list<QString> fields, const std::optional<QString>& last = {})
{
    bool first = true;
    const auto field = [&](const QString& value) {
        if (!first)
            out += u',';
        first = false;
        out += needsQuotes(value, u",\"\r\n") ? quoted(value) : value;
    };
    for (const QString& value : fields)
        field(value);
    if (last)
        field(*last);
    out += QStringLiteral("\r\n");
}

QString joinedTags(const QStringList& tags)
{
    QStringList parts;
    parts.reserve(tags.size());
    for (const QString& tag : tags)
        parts << (needsQuotes(tag, u";\"") ? quoted(tag) : tag);
    return parts.join(QStringLiteral("; "));
}

} // namespace

QByteArray CsvWriter::bytes(const ExportedProject& project, const ExportOptions& options)
{
    using namespace exporttext;
    QString out;
    out.reserve(project.tileCount() * 128);
    appendRecord(out, {QStringLiteral("Interview"), QStringLiteral("Start"), QStringLiteral("End"),
                       QStringLiteral("Start (HH:MM:SS)"), QStringLiteral("Text"), QStringLiteral("Notes"),
                       QStringLiteral("Tags"), QStringLiteral("Starred"), QStringLiteral("Done")},
                 // Last, so that what reads the columns by their place reads them as before.
                 options.speakers ? std::optional<QString>(QStringLiteral("speaker")) : std::nullopt);
    const QString yes = QStringLiteral("true");
    const QString no = QStringLiteral("false");
    for (const ExportedInterview& interview : project.interviews) {
        const QString name = interview.name();
        for (const ExportedTile& exported : interview.tiles) {
            const Tile& tile = exported.tile;
            appendRecord(out, {name, decimalSeconds(tile.start), tile.end ? decimalSeconds(*tile.end) : QString(),
                               clockTime(tile.start), tile.text,
                               options.notes ? tile.notes.value_or(QString()) : QString(), joinedTags(tile.tags),
                               tile.starred ? yes : no, tile.isDone() ? yes : no},
                         options.speakers ? std::optional<QString>(interview.speakerName(tile)) : std::nullopt);
        }
    }
    return QByteArray("\xEF\xBB\xBF") + out.toUtf8();
}

} // namespace quorvel
