#include "ExportTestProject.h"

#include "export/XmlWriter.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

// What a conforming parser reads back is exactly what was written: quotes, markup characters,
// tabs and every kind of line break, in attributes as in text.
TEST(XmlWriter, AParserReadsBackExactlyWhatWasWritten)
{
    const QString tricky = QStringLiteral("a\"b'c<d>e&f\ng\th\ri\r\nj 😀 \u0001k");
    XmlWriter x;
    x.start("root");
    x.attribute("q", tricky);
    x.attribute("n", qint64(-42));
    x.start("empty");
    x.end();
    x.textElement("t", tricky);
    x.textElement("none", QString());
    x.end();
    const QByteArray xml = x.finish();
    ASSERT_FALSE(xml.isEmpty());
    const QString file = freshDir() + QStringLiteral("/x.xml");
    writeFile(file, xml);
    const QJsonDocument read = runPython(QStringLiteral(R"(
import json, sys
import xml.etree.ElementTree as ET
r = ET.parse(sys.argv[1]).getroot()
print(json.dumps([r.get('q'), r.get('n'), r.find('t').text, r.find('empty').text, r.find('none').text, len(r)]))
)"),
                                         {file});
    const QString expected = QStringLiteral("a\"b'c<d>e&f\ng\th\ri\r\nj 😀 k"); // the control character cannot be carried
    EXPECT_EQ(read.array(), (QJsonArray{expected, QStringLiteral("-42"), expected, QJsonValue(), QJsonValue(), 3}));
}

TEST(XmlWriter, ADocumentThatIsNotWellFormedGivesNothing)
{
    XmlWriter open;
    open.start("a");
    EXPECT_TRUE(open.finish().isEmpty()) << "an element left open";

    XmlWriter tooManyEnds;
    tooManyEnds.start("a");
    tooManyEnds.end();
    tooManyEnds.end();
    EXPECT_TRUE(tooManyEnds.finish().isEmpty());

    XmlWriter late;
    late.start("a");
    late.text(QStringLiteral("x"));
    late.attribute("b", "c");
    late.end();
    EXPECT_TRUE(late.finish().isEmpty()) << "an attribute after content";
}
