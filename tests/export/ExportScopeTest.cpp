#include "ExportTestProject.h"

#include "document/Content.h"
#include "export/ExportedProject.h"

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// "name:text|text" per interview, for one comparison of a whole gathering.
QStringList summary(const ExportedProject& exported)
{
    QStringList out;
    for (const ExportedInterview& interview : exported.interviews) {
        QStringList texts;
        for (const ExportedTile& tile : interview.tiles)
            texts << tile.tile.text + u'#' + QString::number(tile.occurrence);
        out << interview.name() + u':' + texts.join(u'|');
    }
    return out;
}

} // namespace

TEST(ExportScope, GathersTheInterviewsAndTilesOfEachScope)
{
    const Project project = trickyProject();
    Content content{Project(project)};
    struct Case {
        const char* label;
        ExportScope scope;
        QStringList expected;
    };
    const QString word = QStringLiteral("Import Word:Paragraphe A#0|Paragraphe B#1");
    const Case cases[] = {
        {"whole project: every interview, the empty one too; tiles of no interview last",
         ExportScope::wholeProject(),
         {QStringLiteral("Entretien é 😀:Bonjour à tous 😀#0|Il a dit \"oui\", puis <non> & rien#0|ligne 1\nligne 2\n\nligne "
                         "4#0|#0|fin --> x > y#0"),
          QStringLiteral("Vide:"), word, QStringLiteral(":orpheline#0")}},
        {"one interview, even without tiles", ExportScope::interview(1), {QStringLiteral("Vide:")}},
        {"an interview id nobody has", ExportScope::interview(42), {}},
        // Tile 6 keeps the occurrence it has among all of its interview's tiles, so that its
        // GUIDs are those of an export of the whole project.
        {"the tiles a filter shows; interviews left without tiles are left out",
         ExportScope::shownTiles(project.tiles.size(),
                                 content.computeFilteredIndexes({}, {}, {}, true, false, Content::DoneFilter::Off)),
         {QStringLiteral("Entretien é 😀:Bonjour à tous 😀#0"), QStringLiteral("Import Word:Paragraphe B#1")}},
        {"one interview among a set of tiles", ExportScope{.interviewId = 1, .tileIndexes = QList<qint64>{0, 5}},
         {QStringLiteral("Vide:")}},
        {"no tile at all", ExportScope::shownTiles(project.tiles.size(), {0, 1, 2, 3, 4, 5, 6, 7}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(summary(gatherExport(project, c.scope)), c.expected);
    }
}
