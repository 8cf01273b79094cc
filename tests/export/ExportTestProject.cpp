#include "ExportTestProject.h"

#include <gtest/gtest.h>

namespace quorvel::test {

QByteArray fakeAudio(qsizetype size, char seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 state = quint32(seed) * 2654435761u + 1;
    for (qsizetype i = 0; i < size; ++i) {
        state = state * 1664525u + 1013904223u;
        bytes[i] = char(state >> 24);
    }
    return bytes;
}

Project trickyProject()
{
    Project p;
    p.client = QStringLiteral("Client « A »");
    p.projectName = QStringLiteral("Étude & <test>");
    p.phase = QStringLiteral("Codage");
    Interview a{.id = 0, .name = QStringLiteral("Entretien é 😀"), .comment = QStringLiteral("ligne1\nligne2, \"q\""),
                .category = QStringLiteral("cat;a"), .date = Date{725889600.5}, .language = Language::fr};
    a.audioData = SharedBytes(fakeAudio(300 * 1024, 'a'));
    Interview empty{.id = 1, .name = QStringLiteral("Vide"), .date = Date{725889700}};
    empty.audioData = SharedBytes(fakeAudio(1024, 'b'));
    Interview word{.id = 2, .name = QStringLiteral("Import Word"), .date = Date{725889800}};
    word.textData = SharedBytes(readFile(fixturePath(QStringLiteral("interview-fr.docx"))));
    p.interviews = {a, empty, word};
    p.lastID = 2;
    p.tiles = {
        Tile{.interviewId = 0, .start = -50, .end = 150, .text = QStringLiteral("Bonjour à tous 😀"), .starred = true,
             .notes = QStringLiteral("note, with \"quotes\"\nand a line break"),
             .tags = {QStringLiteral("conflit"), QStringLiteral("a;b")}},
        Tile{.interviewId = 0, .start = 150, .text = QStringLiteral("Il a dit \"oui\", puis <non> & rien"),
             .notes = QStringLiteral(""), .done = true},
        Tile{.interviewId = 0, .start = 400, .end = 620, .text = QStringLiteral("ligne 1\nligne 2\n\nligne 4"),
             .tags = {QStringLiteral("conflit"), QStringLiteral("conflit")}},
        Tile{.interviewId = 0, .start = 500, .end = 700, .text = QString()},
        Tile{.interviewId = 0, .start = 900, .text = QStringLiteral("fin --> x > y"), .done = false},
        Tile{.interviewId = 2, .start = 0, .text = QStringLiteral("Paragraphe A"), .notes = QStringLiteral("n"),
             .tags = {QStringLiteral("conflit")}},
        Tile{.interviewId = 2, .start = 0, .text = QStringLiteral("Paragraphe B"), .starred = true},
        Tile{.interviewId = 99, .start = 0, .text = QStringLiteral("orpheline")},
    };
    return p;
}

QString bobName()
{
    return QStringLiteral("Bob \"B\", <i>R&D</i> > x\ny");
}

Project speakerProject()
{
    Project p;
    p.client = QStringLiteral("Client");
    p.projectName = QStringLiteral("Voix");
    Interview first{.id = 0, .name = QStringLiteral("Entretien"), .date = Date{725889600}};
    first.audioData = SharedBytes(fakeAudio(2048, 's'));
    first.speakers = QList<Speaker>{{1, QStringLiteral("Anne")}, {5, bobName()}};
    Interview second{.id = 1, .name = QStringLiteral("Suite"), .date = Date{725889700},
                     .textData = SharedBytes(QByteArray("docx"))};
    second.speakers = QList<Speaker>{{1, bobName()}, {2, QStringLiteral("Anne")}};
    p.interviews = {first, second};
    p.lastID = 1;
    const auto tile = [](qint64 interview, qint64 start, const char* text, std::optional<qint64> speaker) {
        return Tile{.interviewId = interview, .start = start, .end = start + 100, .text = QString::fromUtf8(text),
                    .speaker = speaker};
    };
    p.tiles = {tile(0, 0, "Bonjour", 1),   tile(0, 100, "Salut, ça va ?", 5), tile(0, 200, "Personne", {}),
               tile(0, 300, "Disparu", 9), tile(1, 0, "Encore", 2),           tile(1, 100, "Fin", 1)};
    return p;
}

Project withoutSpeakers(Project project)
{
    for (Interview& interview : project.interviews)
        interview.speakers.reset();
    for (Tile& tile : project.tiles)
        tile.speaker.reset();
    return project;
}

QJsonDocument runPython(const QString& script, const QStringList& arguments)
{
    const ProcessResult r = runProcess(QStringLiteral("python3"), QStringList{QStringLiteral("-c"), script} + arguments);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(r.out, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << r.out.toStdString();
    return doc;
}

} // namespace quorvel::test
