#include "support/TestSupport.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

using namespace quorvel::test;

namespace {

const QString cli = QStringLiteral(QUORVEL_BINARY_DIR "/src/cli/quorvel-cli");

// The tool follows the system's language, as gettext reads it: LANGUAGE first.
ProcessResult runIn(const char* language, const QStringList& args)
{
    const QByteArray saved = qgetenv("LANGUAGE");
    qputenv("LANGUAGE", language);
    ProcessResult r = runProcess(cli, args);
    qputenv("LANGUAGE", saved);
    EXPECT_TRUE(r.started) << "cannot start " << cli.toStdString();
    return r;
}

QStringList linesOf(const QByteArray& text)
{
    QStringList lines = QString::fromUtf8(text).split(u'\n');
    lines.removeAll(QString());
    return lines;
}

// The column where each command's summary starts in the tool's own help: one column, counted
// in characters, whatever the language.
QList<qsizetype> summaryColumns(const QByteArray& help, const QStringList& commands)
{
    QList<qsizetype> columns;
    for (const QString& line : linesOf(help)) {
        const QString name = line.section(u' ', 2, 2);
        if (line.startsWith(QStringLiteral("  ")) && commands.contains(name)) {
            qsizetype at = 2 + name.size();
            while (at < line.size() && line.at(at) == u' ')
                ++at;
            columns << at;
        }
    }
    return columns;
}

} // namespace

TEST(CliLanguage, HelpSpeaksEnglishOrFrenchWithTheSummariesAligned)
{
    const QString nbsp(QChar(0x00A0));
    const QStringList commands{QStringLiteral("new"), QStringLiteral("dump"), QStringLiteral("convert-legacy"),
                               QStringLiteral("add"), QStringLiteral("models"), QStringLiteral("export")};

    const ProcessResult english = runIn("en", {QStringLiteral("--help")});
    ASSERT_EQ(english.exitCode, 0) << english.err.toStdString();
    const QStringList en = linesOf(english.out);
    EXPECT_TRUE(en.contains(QStringLiteral("usage: quorvel-cli COMMAND [ARGS]"))) << english.out.toStdString();
    EXPECT_TRUE(en.contains(QStringLiteral("  convert-legacy   convert a project file of the old format")));

    const ProcessResult french = runIn("fr_FR:fr", {QStringLiteral("--help")});
    ASSERT_EQ(french.exitCode, 0) << french.err.toStdString();
    const QStringList fr = linesOf(french.out);
    for (const QString& expected : {QStringLiteral("utilisation") + nbsp + QStringLiteral(": quorvel-cli COMMANDE [ARGUMENTS]"),
                                    QStringLiteral("commandes") + nbsp + QLatin1Char(':'),
                                    QStringLiteral("  convert-legacy   convertit un fichier de projet de l’ancien format"),
                                    QStringLiteral("  export           écrit les transcriptions en Word, texte, sous-titres, CSV ou REFI-QDA"),
                                    QStringLiteral("«\u00A0quorvel-cli COMMANDE --help\u00A0» décrit une commande.")}) {
        EXPECT_TRUE(fr.contains(expected)) << expected.toStdString() << "\nin:\n" << french.out.toStdString();
    }
    for (const QString& line : en)
        EXPECT_FALSE(fr.contains(line)) << "English left in the French help: " << line.toStdString();

    // One column for every summary, in both languages.
    for (const QByteArray& help : {english.out, french.out}) {
        const QList<qsizetype> columns = summaryColumns(help, commands);
        ASSERT_EQ(columns.size(), commands.size()) << help.toStdString();
        EXPECT_EQ(QSet<qsizetype>(columns.cbegin(), columns.cend()).size(), 1) << help.toStdString();
    }
}

TEST(CliLanguage, ACommandsHelpAndErrorsSpeakFrenchWithTheOptionNamesKept)
{
    const QString nbsp(QChar(0x00A0));
    const ProcessResult english = runIn("en", {QStringLiteral("export"), QStringLiteral("--help")});
    const ProcessResult french = runIn("fr", {QStringLiteral("export"), QStringLiteral("--help")});
    ASSERT_EQ(english.exitCode, 0) << english.err.toStdString();
    ASSERT_EQ(french.exitCode, 0) << french.err.toStdString();
    const QStringList en = linesOf(english.out);
    const QStringList fr = linesOf(french.out);
    EXPECT_TRUE(en.contains(QStringLiteral("  --starred            only the starred tiles"))) << english.out.toStdString();
    for (const QString& expected :
         {QStringLiteral("utilisation") + nbsp
              + QStringLiteral(": quorvel-cli export PROJET SORTIE [--format docx|txt|srt|vtt|csv|qdpx] [--interview NOM|ID]"),
          QStringLiteral("  --starred            seulement les segments marqués d’une étoile"),
          QStringLiteral("  --force              remplace SORTIE même si c’est un fichier de projet")}) {
        EXPECT_TRUE(fr.contains(expected)) << expected.toStdString() << "\nin:\n" << french.out.toStdString();
    }
    for (const QString& line : en)
        EXPECT_FALSE(fr.contains(line)) << "English left in the French help: " << line.toStdString();

    // A wrong command line is explained in French too, the usage after it.
    const ProcessResult wrong = runIn("fr", {QStringLiteral("frobnicate")});
    EXPECT_EQ(wrong.exitCode, 2);
    const QStringList err = linesOf(wrong.err);
    ASSERT_FALSE(err.isEmpty());
    EXPECT_EQ(err.first(), QStringLiteral("quorvel-cli: commande inconnue «\u00A0frobnicate\u00A0»"));
}
