#include "transcription/WordDocumentReader.h"

#include "support/DocxFixtures.h"

#include <gtest/gtest.h>

using namespace quorvel;

// A few hundred bytes that a reader expanding entities would turn into gigabytes: refused
// before any entity is declared, with a reason the user can be told.
TEST(WordDocumentReader, EntityTricksAreRefusedUnexpanded)
{
    const QByteArray wordNs = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";
    struct Case {
        const char* name;
        QByteArray docx;
        QString error;
    };
    const QString dtd = QStringLiteral("its XML declares a document type (DTD), which a Word document never does");
    const Case cases[] = {
        {"billion laughs", test::billionLaughsDocx(), dtd},
        {"quadratic blow-up", test::quadraticBlowUpDocx(), dtd},
        {"external entity",
         test::docxWithDocumentXml("<?xml version=\"1.0\"?><!DOCTYPE w:document [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                                   "<w:document " + wordNs + "><w:body><w:p><w:r><w:t>&x;</w:t></w:r></w:p></w:body></w:document>"),
         dtd},
        {"a bare DOCTYPE", test::docxWithDocumentXml("<!DOCTYPE w:document><w:document " + wordNs + "><w:body/></w:document>"), dtd},
        {"an entity never declared", test::docxWithBody(test::docxParagraph("&a;")),
         QStringLiteral("its XML is not well-formed")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_LT(c.docx.size(), 2048) << "the fixture is the tiny file of the attack";
        const WordDocumentText read = WordDocumentReader::read(c.docx);
        EXPECT_FALSE(read.text);
        EXPECT_EQ(read.error, c.error);
    }
}

TEST(WordDocumentReader, PredefinedAndCharacterReferencesStillRead)
{
    const WordDocumentText read = WordDocumentReader::read(test::docxWithBody(
        test::docxParagraph("Q &amp; R &lt;3 &#233;t&#xE9;") + test::docxParagraph("<![CDATA[a < b]]>")));
    ASSERT_TRUE(read.text) << read.error.toStdString();
    EXPECT_EQ(*read.text, QStringLiteral("Q & R <3 été\na < b"));
}

TEST(WordDocumentReader, TextPastItsBoundIsRefusedNotCut)
{
    const QByteArray docx = test::docxWithBody(test::docxParagraph(QByteArray(600, 'a')) + test::docxParagraph(QByteArray(399, 'b')));
    // 600 + line feed + 399 characters.
    const WordDocumentText fits = WordDocumentReader::read(docx, WordDocumentReader::defaultMaxXmlBytes, 1000);
    ASSERT_TRUE(fits.text);
    EXPECT_EQ(fits.text->size(), 1000);
    const WordDocumentText over = WordDocumentReader::read(docx, WordDocumentReader::defaultMaxXmlBytes, 999);
    EXPECT_FALSE(over.text);
    EXPECT_EQ(over.error, QStringLiteral("its text is longer than 999 characters"));
}

TEST(WordDocumentReader, EachUnreadableShapeSaysWhy)
{
    struct Case {
        const char* name;
        QByteArray docx;
        QString error;
    };
    const Case cases[] = {
        {"empty", QByteArray(), QStringLiteral("the file is empty")},
        {"not a zip", QByteArray("plain text"), QStringLiteral("not a Word document (not a zip archive)")},
        {"another XML", test::docxWithDocumentXml("<html/>"), QStringLiteral("not a Word document (no document element)")},
        {"zip bomb", test::docxWithBody(test::docxParagraph(QByteArray(3 * 1024 * 1024, 'z'))),
         QStringLiteral("its text expands past 2 MB")},
        {"nested 100,000 deep", test::docxWithDocumentXml("<a>" + QByteArray("<b>").repeated(100000) + QByteArray("</b>").repeated(100000) + "</a>"),
         QStringLiteral("its XML is too deeply nested (more than 200 levels)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WordDocumentText read = WordDocumentReader::read(c.docx, 2 * 1024 * 1024);
        EXPECT_FALSE(read.text);
        EXPECT_EQ(read.error, c.error);
    }
}
