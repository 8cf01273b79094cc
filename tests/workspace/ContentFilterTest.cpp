#include "document/ContentFixtures.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::interview;
using test::tile;
using Done = Content::DoneFilter;

// Interviews 1 "Anne" (category "Staff"), 2 "Bob" (no category), 3 "Anne" again (category "Staff").
Project filterProject()
{
    Project p;
    Interview a = interview(1, QStringLiteral("Anne"));
    a.category = QStringLiteral("Staff");
    Interview c = interview(3, QStringLiteral("Anne"));
    c.category = QStringLiteral("Staff");
    p.interviews = {a, interview(2, QStringLiteral("Bob")), c};
    p.tiles = {tile(1, 0, 100, QStringLiteral("t0")), tile(1, 100, 200, QStringLiteral("t1")),
               tile(2, 0, 100, QStringLiteral("t2")), tile(3, 0, 100, QStringLiteral("t3")),
               tile(std::nullopt, 0, 100, QStringLiteral("t4"))};
    p.tiles[0].starred = true;
    p.tiles[1].notes = QString(); // empty notes still count as notes
    p.tiles[2].notes = QStringLiteral("n");
    p.tiles[0].tags = {QStringLiteral("x")};
    p.tiles[3].tags = {QStringLiteral("x"), QStringLiteral("y")};
    p.tiles[0].done = true;
    p.tiles[2].done = false;
    p.tiles[3].done = true;
    return p;
}

TEST(ContentFilterTest, EachChoiceHidesExactlyTheTilesItExcludes)
{
    struct Case {
        const char* name;
        QString interview, category, tag;
        bool starred, notes;
        Done done;
        QList<qint64> hidden;
    };
    const QString none;
    const Case cases[] = {
        {"nothing chosen", none, none, none, false, false, Done::Off, {}},
        {"starred only", none, none, none, true, false, Done::Off, {1, 2, 3, 4}},
        {"notes only, empty notes pass", none, none, none, false, true, Done::Off, {0, 3, 4}},
        {"a shared name means its first interview", QStringLiteral("Anne"), none, none, false, false, Done::Off, {2, 3, 4}},
        {"an unknown name filters nothing", QStringLiteral("Zoe"), none, none, false, false, Done::Off, {}},
        {"no category or no interview is hidden", none, QStringLiteral("Staff"), none, false, false, Done::Off, {2, 4}},
        {"exclude done", none, none, none, false, false, Done::Exclude, {0, 3}},
        {"only done", none, none, none, false, false, Done::Include, {1, 2, 4}},
        {"a tag overrides the done state", none, none, QStringLiteral("x"), false, false, Done::Include, {1, 2, 4}},
        {"a tag and the done exclusion", none, none, QStringLiteral("x"), false, false, Done::Exclude, {1, 2, 4}},
        {"choices combine", QStringLiteral("Anne"), QStringLiteral("Staff"), QStringLiteral("x"), true, false, Done::Off,
         {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        Content content(filterProject());
        content.filteredIndexes = {0, 1, 2, 3, 4};
        EXPECT_EQ(content.computeFilteredIndexes(c.interview, c.category, c.tag, c.starred, c.notes, c.done), c.hidden)
            << c.name;
        EXPECT_EQ(content.filteredIndexes, c.hidden) << c.name;
    }
}

TEST(ContentFilterTest, SearchFoldsCaseAndDiacriticsOverTextThenNotes)
{
    Project p;
    p.interviews = {interview(1, QStringLiteral("A"))};
    p.tiles = {tile(1, 0, 1, QStringLiteral("À l'École du soir")), tile(1, 0, 1, QStringLiteral("a long sum")),
               tile(1, 0, 1, QStringLiteral("price: 3.50 [eur]")), tile(1, 0, 1, QStringLiteral("price 3550")),
               tile(1, 0, 1, QStringLiteral("nothing")),
               // decomposed: e followed by a combining acute accent
               tile(1, 0, 1, QStringLiteral("une e\u0301cole"))};
    p.tiles[1].notes = QStringLiteral("mer evening");
    p.tiles[4].notes = QStringLiteral("ÉCOLE in notes");
    Content content(p);

    EXPECT_EQ(content.searchTiles(QStringLiteral("ecole")), (QList<qint64>{0, 4, 5}));
    EXPECT_EQ(content.searchTiles(QStringLiteral("ÉCOLÉ")), (QList<qint64>{0, 4, 5}));
    EXPECT_EQ(content.searchTiles(QStringLiteral("summer")), (QList<qint64>{1})) << "text and notes join with nothing between";
    EXPECT_EQ(content.searchTiles(QStringLiteral("3.5")), (QList<qint64>{2})) << "a period is literal";
    EXPECT_EQ(content.searchTiles(QStringLiteral("[EUR]")), (QList<qint64>{2}));
    EXPECT_TRUE(content.searchTiles(QString()).isEmpty());
    EXPECT_TRUE(content.searchTiles(QStringLiteral("\u0301")).isEmpty()) << "a lone accent folds to nothing";

    content.filteredIndexes = {0, 5};
    EXPECT_EQ(content.searchTiles(QStringLiteral("ecole")), (QList<qint64>{4})) << "filtered tiles are skipped";

    Content empty{Project{}};
    EXPECT_TRUE(empty.searchTiles(QStringLiteral("a")).isEmpty());
}

TEST(ContentFilterTest, FoldingKeepsWhereEachCharacterCameFrom)
{
    QList<qsizetype> origins;
    EXPECT_EQ(Content::foldText(u"Ée\u0301A", false, &origins), QStringLiteral("EeA"));
    EXPECT_EQ(origins, (QList<qsizetype>{0, 1, 3, 4}));
    EXPECT_EQ(Content::foldText(u"ÇA Ñ ÖẞΣ", true), QStringLiteral("ca n oßσ"));
}

} // namespace
} // namespace quorvel
