#include "support/DocxFixtures.h"

#include "support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>
#include <zip.h>

namespace quorvel::test {

namespace {

const QByteArray wordNamespace = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

QByteArray document(const QByteArray& doctype, const QByteArray& bodyXml)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>" + doctype + "<w:document xmlns:w=\""
           + wordNamespace + "\"><w:body>" + bodyXml + "</w:body></w:document>";
}

} // namespace

QByteArray docxWithDocumentXml(const QByteArray& documentXml)
{
    const QString path = freshDir(QStringLiteral("docx")) + QStringLiteral("/d.docx");
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(archive, nullptr);
    if (!archive)
        return {};
    zip_source_t* source = zip_source_buffer(archive, documentXml.constData(), zip_uint64_t(documentXml.size()), 0);
    zip_file_add(archive, "word/document.xml", source, ZIP_FL_ENC_UTF_8);
    EXPECT_EQ(zip_close(archive), 0);
    return readFile(path);
}

QByteArray docxWithBody(const QByteArray& bodyXml)
{
    return docxWithDocumentXml(document({}, bodyXml));
}

QByteArray docxParagraph(const QByteArray& text)
{
    return text.isEmpty() ? QByteArray("<w:p/>") : "<w:p><w:r><w:t xml:space=\"preserve\">" + text + "</w:t></w:r></w:p>";
}

QByteArray billionLaughsDocx()
{
    QByteArray subset = "<!DOCTYPE w:document [<!ENTITY l0 \"lol\">";
    for (int i = 1; i <= 10; ++i) {
        subset += "<!ENTITY l" + QByteArray::number(i) + " \"";
        for (int j = 0; j < 10; ++j)
            subset += "&l" + QByteArray::number(i - 1) + ';';
        subset += "\">";
    }
    subset += "]>";
    return docxWithDocumentXml(document(subset, docxParagraph("&l10;")));
}

QByteArray quadraticBlowUpDocx()
{
    const QByteArray subset = "<!DOCTYPE w:document [<!ENTITY a \"" + QByteArray(100000, 'a') + "\">]>";
    QByteArray refs;
    for (int i = 0; i < 50000; ++i)
        refs += "&a;";
    return docxWithDocumentXml(document(subset, docxParagraph(refs)));
}

} // namespace quorvel::test
