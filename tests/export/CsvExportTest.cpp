#include "ExportTestProject.h"

#include "document/Content.h"
#include "export/Exporter.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Python's csv module reads the file; the tags cell is split again the way the export joins it.
const char* const readCsv = R"(
import csv, json, sys
raw = open(sys.argv[1], 'rb').read()
with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:
    rows = list(csv.reader(f, strict=True))
tags = [next(csv.reader([r[6]], delimiter=';', skipinitialspace=True), []) for r in rows[1:]]
print(json.dumps({'bom': raw.startswith(b'\xef\xbb\xbf'), 'crlf': raw.count(b'\r\n'), 'rows': rows, 'tags': tags}))
)";

QList<QStringList> rowsOf(const QJsonDocument& doc)
{
    QList<QStringList> rows;
    for (const QJsonValue& row : doc[QStringLiteral("rows")].toArray()) {
        QStringList fields;
        for (const QJsonValue& field : row.toArray())
            fields << field.toString();
        rows << fields;
    }
    return rows;
}

QString exportCsv(const Project& project, const ExportRequest& request)
{
    const QString path = freshDir() + QStringLiteral("/out.csv");
    const ExportResult result = exportProject(project, request, path);
    EXPECT_TRUE(result.ok()) << result.error.toStdString();
    return path;
}

} // namespace

TEST(CsvExport, PythonReadsEveryTileBackFieldForField)
{
    const Project project = trickyProject();
    const QJsonDocument doc = runPython(QString::fromLatin1(readCsv),
                                        {exportCsv(project, {.format = ExportFormat::Csv})});
    EXPECT_TRUE(doc[QStringLiteral("bom")].toBool());
    const QList<QStringList> rows = rowsOf(doc);
    ASSERT_EQ(rows.size(), 1 + project.tiles.size());
    EXPECT_EQ(rows.at(0), (QStringList{QStringLiteral("Interview"), QStringLiteral("Start"), QStringLiteral("End"),
                                       QStringLiteral("Start (HH:MM:SS)"), QStringLiteral("Text"), QStringLiteral("Notes"),
                                       QStringLiteral("Tags"), QStringLiteral("Starred"), QStringLiteral("Done"),
                                       QStringLiteral("speaker")}));
    const QString first = QStringLiteral("Entretien é 😀");
    EXPECT_EQ(rows.at(1), (QStringList{first, QStringLiteral("-0.50"), QStringLiteral("1.50"), QStringLiteral("00:00:00"),
                                       QStringLiteral("Bonjour à tous 😀"), QStringLiteral("note, with \"quotes\"\nand a line break"),
                                       QStringLiteral("conflit; \"a;b\""), QStringLiteral("true"), QStringLiteral("false"),
                                       QString()})) << "no speaker, an empty cell";
    EXPECT_EQ(rows.at(2), (QStringList{first, QStringLiteral("1.50"), QString(), QStringLiteral("00:00:01"),
                                       QStringLiteral("Il a dit \"oui\", puis <non> & rien"), QString(), QString(),
                                       QStringLiteral("false"), QStringLiteral("true"), QString()}));
    EXPECT_EQ(rows.at(3).at(4), QStringLiteral("ligne 1\nligne 2\n\nligne 4"));
    EXPECT_EQ(rows.at(5).at(3), QStringLiteral("00:00:09"));
    EXPECT_EQ(rows.at(6).at(0), QStringLiteral("Import Word"));
    EXPECT_EQ(rows.at(8), (QStringList{QString(), QStringLiteral("0.00"), QString(), QStringLiteral("00:00:00"),
                                       QStringLiteral("orpheline"), QString(), QString(), QStringLiteral("false"),
                                       QStringLiteral("false"), QString()}));
    // The tag list splits back into the tags, the one with a semicolon whole.
    const QJsonArray tags = doc[QStringLiteral("tags")].toArray();
    EXPECT_EQ(tags.at(0).toArray(), (QJsonArray{QStringLiteral("conflit"), QStringLiteral("a;b")}));
    EXPECT_EQ(tags.at(2).toArray(), (QJsonArray{QStringLiteral("conflit"), QStringLiteral("conflit")}));
    // Records end with CR LF; the line breaks inside quoted fields stay as they were.
    EXPECT_EQ(doc[QStringLiteral("crlf")].toInt(), 1 + project.tiles.size());
}

TEST(CsvExport, TheShownScopeHoldsExactlyTheRowsTheFilterLeaves)
{
    const Project project = trickyProject();
    Content content{Project(project)};
    content.computeFilteredIndexes({}, {}, QStringLiteral("conflit"), false, false, Content::DoneFilter::Off);
    const ExportRequest request{.format = ExportFormat::Csv,
                                .scope = ExportScope::shownTiles(project.tiles.size(), content.filteredIndexes),
                                .options = {.notes = false}};
    const QList<QStringList> rows = rowsOf(runPython(QString::fromLatin1(readCsv), {exportCsv(project, request)}));
    QStringList shown;
    for (qsizetype i = 0; i < project.tiles.size(); ++i) {
        if (!content.filteredIndexes.contains(i))
            shown << project.tiles.at(i).text;
    }
    ASSERT_EQ(shown.size(), 3);
    QStringList exported;
    for (qsizetype r = 1; r < rows.size(); ++r) {
        exported << rows.at(r).at(4);
        EXPECT_EQ(rows.at(r).at(5), QString()) << "notes left out on request";
    }
    EXPECT_EQ(exported, shown);
}
