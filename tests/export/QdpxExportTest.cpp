#include "QdpxReadBack.h"

#include "document/ProjectFile.h"
#include "export/Exporter.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

TEST(QdpxExport, ProjectIsValidAgainstTheSchemaAndResolvesToTheTiles)
{
    const Project project = trickyProject();
    const ReadBack back = exportAndRead(project, {.format = ExportFormat::Qdpx});
    expectValidQde(back.qde);

    const QJsonObject& json = back.json;
    EXPECT_EQ(json[QStringLiteral("problems")].toArray(), QJsonArray{});
    EXPECT_EQ(json[QStringLiteral("guids")].toInt(), json[QStringLiteral("distinct")].toInt()) << "every GUID unique";
    EXPECT_EQ(json[QStringLiteral("users")].toInt(), 1);
    const QJsonArray sources = json[QStringLiteral("sources")].toArray();
    ASSERT_EQ(sources.size(), 4);
    for (const QJsonValue& source : sources) {
        for (const QJsonValue& selection : source[QStringLiteral("selections")].toArray())
            EXPECT_EQ(selection[QStringLiteral("imported")], selection[QStringLiteral("text")]);
    }

    // The audio interview: its recording stored as it is under a name with its extension, a
    // sync point at each end of each tile, and a selection for each tile that has tags, a note
    // or a mark.
    const QJsonObject audio = sources.at(0).toObject();
    EXPECT_EQ(audio[QStringLiteral("kind")].toString(), QStringLiteral("AudioSource"));
    EXPECT_EQ(audio[QStringLiteral("name")].toString(), QStringLiteral("Entretien é 😀.m4a"));
    EXPECT_EQ(audio[QStringLiteral("transcript")].toString(), QStringLiteral("Entretien é 😀.m4a.txt"));
    EXPECT_EQ(audio[QStringLiteral("date")].toString(), QStringLiteral("2024-01-02T12:00:00Z"));
    EXPECT_EQ(audio[QStringLiteral("audio")].toString().toLatin1(),
              QCryptographicHash::hash(project.interviews.at(0).audioData->view(), QCryptographicHash::Sha256).toHex());
    EXPECT_TRUE(audio[QStringLiteral("stored")].toBool());
    EXPECT_EQ(audio[QStringLiteral("syncPoints")].toInt(), 10);
    EXPECT_EQ(audio[QStringLiteral("variables")].toArray(), QJsonArray{QStringLiteral("cat;a")});
    ASSERT_EQ(audio[QStringLiteral("selections")].toArray().size(), 3);
    const QJsonObject first = selectionOf(audio, 0);
    const QString note = QStringLiteral("note, with \"quotes\"\nand a line break");
    EXPECT_EQ(first[QStringLiteral("text")].toString(), QStringLiteral("Bonjour à tous 😀"));
    EXPECT_EQ(first[QStringLiteral("times")].toArray(), (QJsonArray{0, 1500}));
    EXPECT_EQ(first[QStringLiteral("codes")].toArray(),
              (QJsonArray{QStringLiteral("Starred"), QStringLiteral("a;b"), QStringLiteral("conflit")}));
    EXPECT_EQ(first[QStringLiteral("note")].toArray(), QJsonArray{note});
    EXPECT_EQ(first[QStringLiteral("description")].toString(), note);
    const QJsonObject second = selectionOf(audio, 1);
    EXPECT_EQ(second[QStringLiteral("text")].toString(), QStringLiteral("Il a dit \"oui\", puis <non> & rien"));
    EXPECT_EQ(second[QStringLiteral("times")].toArray(), (QJsonArray{1500, 4000})) << "no end: up to the next tile";
    EXPECT_EQ(second[QStringLiteral("note")].toArray(), QJsonArray{}) << "an empty note is no note";
    EXPECT_TRUE(second[QStringLiteral("description")].isNull()) << "no empty description either";
    EXPECT_EQ(second[QStringLiteral("codes")].toArray(), QJsonArray{QStringLiteral("Done")});
    const QJsonObject third = selectionOf(audio, 2);
    EXPECT_EQ(third[QStringLiteral("text")].toString(), QStringLiteral("ligne 1\nligne 2\n\nligne 4"));
    EXPECT_EQ(third[QStringLiteral("codes")].toArray(), QJsonArray{QStringLiteral("conflit")}) << "a repeated tag codes once";

    const QJsonObject empty = sources.at(1).toObject();
    EXPECT_EQ(empty[QStringLiteral("kind")].toString(), QStringLiteral("AudioSource"));
    EXPECT_EQ(empty[QStringLiteral("syncPoints")].toInt(), 0);
    EXPECT_EQ(empty[QStringLiteral("text")].toString(), QString());

    // The Word interview: a text source with plain-text selections.
    const QJsonObject word = sources.at(2).toObject();
    EXPECT_EQ(word[QStringLiteral("kind")].toString(), QStringLiteral("TextSource"));
    EXPECT_EQ(word[QStringLiteral("name")].toString(), QStringLiteral("Import Word"));
    EXPECT_EQ(word[QStringLiteral("text")].toString(), QStringLiteral("Paragraphe A\nParagraphe B"));
    ASSERT_EQ(word[QStringLiteral("selections")].toArray().size(), 2);
    EXPECT_EQ(selectionOf(word, 0)[QStringLiteral("text")].toString(), QStringLiteral("Paragraphe A"));
    EXPECT_EQ(selectionOf(word, 0)[QStringLiteral("note")].toArray(), QJsonArray{QStringLiteral("n")});
    EXPECT_EQ(selectionOf(word, 0)[QStringLiteral("description")].toString(), QStringLiteral("n"));
    EXPECT_EQ(selectionOf(word, 1)[QStringLiteral("text")].toString(), QStringLiteral("Paragraphe B"));
    EXPECT_EQ(selectionOf(word, 1)[QStringLiteral("codes")].toArray(), QJsonArray{QStringLiteral("Starred")});

    const QJsonObject orphans = sources.at(3).toObject();
    EXPECT_EQ(orphans[QStringLiteral("name")].toString(), QStringLiteral("(no interview)"));
    EXPECT_EQ(orphans[QStringLiteral("date")].toString(), QStringLiteral("2024-01-02T12:03:20Z")) << "the latest interview's";

    // Marks are codes under one parent code, not sets.
    EXPECT_EQ(json[QStringLiteral("marks")].toArray(),
              (QJsonArray{QJsonArray{QStringLiteral("Starred"), QStringLiteral("true")},
                          QJsonArray{QStringLiteral("Done"), QStringLiteral("true")}}));
    EXPECT_FALSE(json[QStringLiteral("sets")].toBool());
    EXPECT_EQ(json[QStringLiteral("description")].toString(), QStringLiteral("Phase: Codage"));
    EXPECT_EQ(json[QStringLiteral("entries")].toArray().size(), 7) << "project.qde, two recordings, four texts";
    for (const QJsonValue& entry : json[QStringLiteral("entries")].toArray()) {
        const QString name = entry.toString();
        EXPECT_TRUE(name == QStringLiteral("project.qde")
                    || QRegularExpression(QStringLiteral("^sources/[0-9a-f-]{36}\\.(txt|m4a)$")).match(name).hasMatch())
            << name.toStdString();
    }
}

// Every selection covers exactly its tile's characters, in the plain text as a conforming reader
// decodes it and as importers that keep the UTF-8 signature take it, whatever the text holds.
TEST(QdpxExport, SelectionsCoverExactlyTheirTilesCharacters)
{
    struct Case {
        const char* what;
        QString text;
        QString inFile;
    };
    const QList<Case> cases = {
        {"outside the BMP", QStringLiteral("😀 𝄞 𠀋 fin"), QStringLiteral("😀 𝄞 𠀋 fin")},
        {"combining accents", QStringLiteral("e\u0301te\u0301 a\u0308"), QStringLiteral("e\u0301te\u0301 a\u0308")},
        {"CR LF and CR", QStringLiteral("un\r\ndeux\rtrois"), QStringLiteral("un\ndeux\ntrois")},
        {"line and paragraph separators", QStringLiteral("a\u2028b\u2029c"), QStringLiteral("a\nb\nc")},
        {"right to left", QStringLiteral("שלום עולם مرحبا 12"), QStringLiteral("שלום עולם مرحبا 12")},
        {"empty", QString(), QString()},
        {"a signature inside", QStringLiteral("x\uFEFFy"), QStringLiteral("x\uFEFFy")},
        {"control characters", QStringLiteral("a\u0001b\tc"), QStringLiteral("ab\tc")},
    };
    Project project;
    project.projectName = QStringLiteral("Table");
    Interview audio{.id = 0, .name = QStringLiteral("A/B: c?"), .date = Date{725889600}};
    audio.audioData = SharedBytes(fakeAudio(64, 'a'));
    const Interview word{.id = 1, .name = QStringLiteral("W/x"), .date = Date{725889600},
                         .textData = SharedBytes(QByteArray("docx"))};
    Interview again = audio;
    again.id = 2;
    again.name = QStringLiteral("a/b: C?");
    project.interviews = {audio, word, again};
    for (const qint64 interview : {0, 1}) {
        for (qsizetype i = 0; i < cases.size(); ++i)
            project.tiles << Tile{.interviewId = interview, .start = i * 100, .text = cases.at(i).text, .tags = {QStringLiteral("t")}};
    }
    // A tag with a mark's name keeps it; the mark's code takes another.
    project.tiles[0].tags = {QStringLiteral("Starred")};
    project.tiles[0].starred = true;
    const QJsonObject json = exportAndRead(project, {.format = ExportFormat::Qdpx}).json;
    EXPECT_EQ(json[QStringLiteral("problems")].toArray(), QJsonArray{});
    EXPECT_EQ(json[QStringLiteral("marks")].toArray(),
              QJsonArray{(QJsonArray{QStringLiteral("Starred (mark)"), QStringLiteral("true")})});
    const QJsonArray sources = json[QStringLiteral("sources")].toArray();
    ASSERT_EQ(sources.size(), 3);
    EXPECT_EQ(sources.at(0)[QStringLiteral("selections")][0][QStringLiteral("codes")].toArray(),
              (QJsonArray{QStringLiteral("Starred"), QStringLiteral("Starred (mark)")}));
    // The names readers copy files to hold no path separator, and no two recordings share one
    // (whatever the case); the text source's name is kept.
    EXPECT_EQ(sources.at(0)[QStringLiteral("name")].toString(), QStringLiteral("A∕B∶ c？.m4a"));
    EXPECT_EQ(sources.at(0)[QStringLiteral("transcript")].toString(), QStringLiteral("A∕B∶ c？.m4a.txt"));
    EXPECT_EQ(sources.at(1)[QStringLiteral("name")].toString(), QStringLiteral("W/x"));
    EXPECT_EQ(sources.at(2)[QStringLiteral("name")].toString(), QStringLiteral("a∕b∶ C？ (2).m4a"));
    EXPECT_EQ(sources.at(2)[QStringLiteral("transcript")].toString(), QStringLiteral("a∕b∶ C？ (2).m4a.txt"));
    for (const QJsonValue& source : {sources.at(0), sources.at(1)}) {
        SCOPED_TRACE(source[QStringLiteral("kind")].toString().toStdString());
        const QJsonArray selections = source[QStringLiteral("selections")].toArray();
        ASSERT_EQ(selections.size(), cases.size());
        for (qsizetype i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE(cases.at(i).what);
            EXPECT_EQ(selections.at(i)[QStringLiteral("text")].toString(), cases.at(i).inFile);
            EXPECT_EQ(selections.at(i)[QStringLiteral("imported")].toString(), cases.at(i).inFile);
        }
    }
}

TEST(QdpxExport, GuidsStayTheSameAcrossExportsOfAnUnchangedProject)
{
    const Project project = trickyProject();
    const ReadBack once = exportAndRead(project, {.format = ExportFormat::Qdpx});
    const ReadBack twice = exportAndRead(project, {.format = ExportFormat::Qdpx});
    EXPECT_EQ(once.qde, twice.qde);

    // A filtered export names the tiles it holds as the whole export does.
    const ReadBack starred = exportAndRead(
        project, {.format = ExportFormat::Qdpx, .scope = ExportScope{.tileIndexes = QList<qint64>{0, 6}}});
    const QJsonArray sources = starred.json[QStringLiteral("sources")].toArray();
    const QJsonArray all = once.json[QStringLiteral("sources")].toArray();
    ASSERT_EQ(sources.size(), 2);
    EXPECT_EQ(selectionOf(sources.at(0).toObject(), 0)[QStringLiteral("guid")],
              selectionOf(all.at(0).toObject(), 0)[QStringLiteral("guid")]);
    EXPECT_EQ(selectionOf(sources.at(1).toObject(), 0)[QStringLiteral("guid")],
              selectionOf(all.at(2).toObject(), 1)[QStringLiteral("guid")]);

    // Another study's export shares no GUID with this one.
    Project other = project;
    other.projectName = QStringLiteral("Autre étude");
    const ReadBack elsewhere = exportAndRead(other, {.format = ExportFormat::Qdpx});
    EXPECT_NE(selectionOf(elsewhere.json[QStringLiteral("sources")].toArray().at(0).toObject(), 0)[QStringLiteral("guid")],
              selectionOf(all.at(0).toObject(), 0)[QStringLiteral("guid")]);
}

// The archives' entries carry a fixed date, so an unchanged project exported again later (ZIP
// dates count in steps of two seconds) is the same file, byte for byte: Word as REFI-QDA.
TEST(QdpxExport, AnArchiveWrittenLaterIsTheSameFile)
{
    const Project project = trickyProject();
    const QString dir = freshDir();
    for (ExportFormat format : {ExportFormat::Qdpx, ExportFormat::Docx}) {
        SCOPED_TRACE(exportFormatExtension(format).toStdString());
        const QString first = dir + QStringLiteral("/first.") + exportFormatExtension(format);
        const QString second = dir + QStringLiteral("/second.") + exportFormatExtension(format);
        ASSERT_TRUE(exportProject(project, {.format = format}, first).ok());
        QThread::msleep(2100);
        ASSERT_TRUE(exportProject(project, {.format = format}, second).ok());
        EXPECT_EQ(readFile(first), readFile(second));
    }
}

// The recordings are read from the project file while the archive is written; a file another
// program shortened meanwhile fails the export with a reason instead of faulting.
TEST(QdpxExport, ARecordingCutShortInItsProjectFileFailsTheExport)
{
    const QString dir = freshDir();
    const QString projectFile = dir + QStringLiteral("/study.quorvel");
    ASSERT_TRUE(writeProjectFile(trickyProject(), projectFile));
    const ProjectReadResult opened = readProjectFile(projectFile);
    ASSERT_TRUE(opened);
    ASSERT_TRUE(QFile::resize(projectFile, 64));
    const ExportResult result = exportProject(*opened.project, {.format = ExportFormat::Qdpx}, dir + QStringLiteral("/out.qdpx"));
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_FALSE(QFile::exists(dir + QStringLiteral("/out.qdpx")));
}

// A large project.qde is deflated piece by piece as it is written: the archive still holds it
// whole, with the checksum and size its reader checks.
TEST(QdpxExport, ALargeProjectDescriptionArrivesWhole)
{
    Project project;
    project.projectName = QStringLiteral("Large");
    Interview interview{.id = 1, .name = QStringLiteral("Long"), .date = Date{725889600}};
    interview.audioData = SharedBytes(fakeAudio(64, 'l'));
    project.interviews = {interview};
    for (int i = 0; i < 6000; ++i)
        project.tiles << Tile{.interviewId = 1, .start = i * 100, .end = i * 100 + 90,
                              .text = QStringLiteral("tuile %1 é😀").arg(i), .tags = {QStringLiteral("t%1").arg(i % 7)}};
    const QJsonObject json = exportAndRead(project, {.format = ExportFormat::Qdpx}).json;
    EXPECT_EQ(json[QStringLiteral("problems")].toArray(), QJsonArray{});
    const QJsonArray selections = json[QStringLiteral("sources")].toArray().at(0)[QStringLiteral("selections")].toArray();
    ASSERT_EQ(selections.size(), 6000);
    EXPECT_EQ(selections.at(5999)[QStringLiteral("text")].toString(), QStringLiteral("tuile 5999 é😀"));
    EXPECT_EQ(selections.at(5999)[QStringLiteral("imported")].toString(), QStringLiteral("tuile 5999 é😀"));
}
