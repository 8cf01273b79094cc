#include "export/QdpxText.h"

#include "export/ExportText.h"

namespace quorvel::qdpxtext {

PlainText plainText(const ExportedInterview& interview)
{
    PlainText out;
    out.starts.reserve(interview.tiles.size());
    out.ends.reserve(interview.tiles.size());
    qint64 position = 0;
    for (const ExportedTile& exported : interview.tiles) {
        QString tile = exporttext::xmlSafe(exported.tile.text);
        // One kind of line break only: a reader that reads the file as text turns CR LF into
        // one character, which would move every later position.
        if (exporttext::hasLineBreak(tile))
            tile = exporttext::lines(tile).join(u'\n');
        if (!out.starts.isEmpty()) {
            out.text += u'\n';
            ++position;
        }
        out.starts << position;
        position += exporttext::codePointCount(tile);
        out.ends << position;
        out.text += tile;
    }
    return out;
}

QByteArray fileBytes(const QString& text, bool signature)
{
    QByteArray bytes = signature ? QByteArrayLiteral("\xEF\xBB\xBF") : QByteArray();
    bytes += text.toUtf8();
    return bytes;
}

QString fileSafeName(const QString& name)
{
    static constexpr struct {
        char16_t from;
        char16_t to;
    } lookAlikes[] = {
        {u'/', u'\u2215'}, {u'\\', u'\u29F5'}, {u':', u'\u2236'}, {u'*', u'\u2217'}, {u'?', u'\uFF1F'},
        {u'"', u'\uFF02'}, {u'<', u'\uFF1C'}, {u'>', u'\uFF1E'}, {u'|', u'\u2223'},
    };
    QString out = name;
    for (const auto& [from, to] : lookAlikes)
        out.replace(QChar(from), QChar(to));
    return out;
}

} // namespace quorvel::qdpxtext
