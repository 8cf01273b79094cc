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

namespace quorvel {
namespace {

using test::interview;
using test::tile;
using Choice = Content::SpeakerChoice;
using Count = Content::SpeakerCount;

// Anne (1, "Staff"): speakers Interviewer and Anne; Bob (2): his defaults "Speaker 1" and
// "Speaker 2"; Chloé (3, "Staff"): Interviewer and Chloé. Tile 6 names a speaker Bob's interview
// does not have; tile 7 belongs to no interview.
Project spokenProject()
{
    Project p;
    p.interviews = {interview(1, QStringLiteral("Anne")), interview(2, QStringLiteral("Bob")),
                    interview(3, QStringLiteral("Chloé"))};
    p.interviews[0].category = QStringLiteral("Staff");
    p.interviews[2].category = QStringLiteral("Staff");
    p.interviews[0].speakers = QList<Speaker>{{1, QStringLiteral("Interviewer")}, {2, QStringLiteral("Anne")}};
    p.interviews[2].speakers = QList<Speaker>{{5, QStringLiteral("Chloé")}, {7, QStringLiteral("Interviewer")}};
    const struct {
        std::optional<qint64> interview;
        std::optional<qint64> speaker;
        bool starred;
    } tiles[] = {{1, 1, false}, {1, 2, true}, {1, std::nullopt, false}, {2, 2, false}, {3, 7, true},
                 {3, 5, false}, {2, 9, false}, {std::nullopt, std::nullopt, false}};
    for (const auto& t : tiles) {
        p.tiles.append(tile(t.interview, 0, 100, QStringLiteral("t")));
        p.tiles.last().speaker = t.speaker;
        p.tiles.last().starred = t.starred;
    }
    return p;
}

Count named(const char* name, qint64 tiles)
{
    return Count{Choice{QString::fromUtf8(name)}, tiles};
}

TEST(ContentFilterTest, TheSpeakerFilterCountsByNameAndCombinesWithTheOtherChoices)
{
    struct Case {
        const char* name;
        Content::TileFilter filter;
        QList<Count> counts;
        QList<qint64> hidden;
    };
    const QString none;
    auto filter = [](QString interview, QString category, bool starred, std::optional<Choice> speaker) {
        Content::TileFilter f;
        f.interviewName = std::move(interview);
        f.category = std::move(category);
        f.starredOnly = starred;
        f.speaker = std::move(speaker);
        return f;
    };
    const QList<Count> everyone{named("Interviewer", 2), named("Anne", 1), named("Speaker 1", 0),
                                named("Speaker 2", 1),   named("Chloé", 1), Count{Choice{}, 3}};
    const Case cases[] = {
        {"no choice: a name shared by two interviews is one entry; gone speakers count as none",
         filter(none, none, false, std::nullopt), everyone, {}},
        {"a name across interviews", filter(none, none, false, Choice{QStringLiteral("Interviewer")}), everyone,
         {1, 2, 3, 5, 6, 7}},
        {"no speaker", filter(none, none, false, Choice{}), everyone, {0, 1, 3, 4, 5}},
        {"the interview choice lists its speakers only",
         filter(QStringLiteral("Bob"), none, false, Choice{QStringLiteral("Speaker 2")}),
         {named("Speaker 1", 0), named("Speaker 2", 1), Count{Choice{}, 1}}, {0, 1, 2, 4, 5, 6, 7}},
        {"the category choice and the star combine in the counts",
         filter(none, QStringLiteral("Staff"), true, std::nullopt),
         {named("Interviewer", 1), named("Anne", 1), named("Chloé", 0), Count{Choice{}, 0}}, {0, 2, 3, 5, 6, 7}},
        {"a chosen name the shown interviews lack stays listed and finds nothing",
         filter(QStringLiteral("Bob"), none, false, Choice{QStringLiteral("Anne")}),
         {named("Speaker 1", 0), named("Speaker 2", 1), named("Anne", 0), Count{Choice{}, 1}},
         {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Content content(spokenProject());
        QList<Count> counts;
        EXPECT_EQ(content.computeFilteredIndexes(c.filter, &counts), c.hidden);
        EXPECT_EQ(counts, c.counts);
        EXPECT_EQ(content.speakerCounts(c.filter), c.counts) << "the same counts without filtering";
        EXPECT_EQ(content.filteredIndexes, c.hidden);
    }
}

} // namespace
} // namespace quorvel
