#include "export/CsvWriter.h"

#include "export/ExportText.h"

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

// One record: fields separated by commas and ended by CR LF.
void appendRecord(QString& out, std::initializer_list<QString> fields)
{
    bool first = true;
    for (const QString& field : fields) {
        if (!first)
            out += u',';
        first = false;
        out += needsQuotes(field, u",\"\r\n") ? quoted(field) : field;
    }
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
                       QStringLiteral("Tags"), QStringLiteral("Starred"), QStringLiteral("Done")});
    const QString yes = QStringLiteral("true");
    const QString no = QStringLiteral("false");
    for (const ExportedInterview& interview : project.interviews) {
        const QString name = interview.name();
        for (const ExportedTile& exported : interview.tiles) {
            const Tile& tile = exported.tile;
            appendRecord(out, {name, decimalSeconds(tile.start), tile.end ? decimalSeconds(*tile.end) : QString(),
                               clockTime(tile.start), tile.text,
                               options.notes ? tile.notes.value_or(QString()) : QString(), joinedTags(tile.tags),
                               tile.starred ? yes : no, tile.isDone() ? yes : no});
        }
    }
    return QByteArray("\xEF\xBB\xBF") + out.toUtf8();
}

} // namespace quorvel
