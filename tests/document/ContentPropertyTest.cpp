#include "ContentFixtures.h"

#include "document/EditJournal.h"
#include "document/ProjectFile.h"
#include "platform/PreferenceKeys.h"
#include "platform/ReadOnlyFile.h"
#include "support/TestSupport.h"
#include "platform/UndoManager.h"

#include <QDir>
#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

#include <random>

// Random sequences of tile, tag, interview, speaker and clipboard operations, each checked against the
// notifications it must send, with undos and redos mixed in, then all undone one by one and all
// redone: every undo must give back exactly the project as it was before its operation, with the
// notifications its undo step must send, and every redo the project as it was after it, with the
// notifications of the operation itself.

using namespace quorvel;
using namespace quorvel::test;

namespace {

class Walk {
public:
    explicit Walk(std::uint64_t seed) : m_rng(seed) {}

    void run(int steps)
    {
        const Project original = randomProject();
        content.setProject(original);
        if (started)
            started(original);
        content.setUndoManager(&undo);
        content.setDefaults(prefs);
        content.delegates().add(observer);
        for (const QString& key : {prefs::checkInterview, prefs::checkComment, prefs::checkCategory, prefs::checkNotes})
            prefs.setBoolean(key, chance(0.3));

        for (int step = 0; step < steps && !::testing::Test::HasFatalFailure(); ++step) {
            // Now and then, and whenever the list ran dry, undo in the middle of the walk; redo
            // some of what was undone; and now and then undo a run of steps and redo them all.
            if (outsideChanges && chance(0.1))
                changeOutsideUndo(step);
            else if (!m_history.empty() && (tileCount() < 2 || chance(tileCount() < 8 ? 0.5 : 0.1)))
                undoLast();
            else if (!m_undone.empty() && chance(0.3))
                redoLast();
            else if (m_history.size() >= 2 && chance(0.03))
                undoAndRedo(uniform(2, qint64(std::min<std::size_t>(m_history.size(), 12))));
            else
                applyOne(step);
            if (stepped)
                stepped();
        }

        // Back to the start, forward to the end, and back again.
        while (!m_undone.empty() && !::testing::Test::HasFatalFailure())
            redoLast();
        if (outsideChanges) {
            // What came without an undo step is there from the walk's end to its start.
            while (!m_history.empty() && !::testing::Test::HasFatalFailure())
                undoLast();
            EXPECT_FALSE(undo.canUndo());
            EXPECT_GT(m_outsideChanges, 0);
            return;
        }
        const Project last = project();
        while (!m_history.empty() && !::testing::Test::HasFatalFailure()) {
            undoLast();
            if (stepped)
                stepped();
        }
        EXPECT_FALSE(undo.canUndo());
        EXPECT_EQ(project(), original);
        while (!m_undone.empty() && !::testing::Test::HasFatalFailure()) {
            redoLast();
            if (stepped)
                stepped();
        }
        EXPECT_FALSE(undo.canRedo());
        EXPECT_EQ(project(), last);
    }

private:
    void undoLast()
    {
        Done done = m_history.back();
        m_history.pop_back();
        SCOPED_TRACE("undo of step " + std::to_string(done.step) + " " + done.name);
        observer->take();
        done.after = project();
        const Outside outsideBefore = outside();
        ASSERT_TRUE(undo.undo());
        const std::vector<Event> undoEvents = observer->take();
        if (m_outsideChanges == 0) {
            ASSERT_EQ(project(), done.before);
            ASSERT_EQ(undoEvents, done.undoEvents);
        }
        // Nothing that came without an undo step goes with an undo.
        const Outside outsideAfter = outside();
        for (const auto& kept : outsideBefore)
            ASSERT_TRUE(outsideAfter.contains(kept)) << kept.first << " " << kept.second.toStdString();
        ASSERT_TRUE(undo.canRedo());
        m_undone.push_back(std::move(done));
    }

    void redoLast()
    {
        Done done = m_undone.back();
        m_undone.pop_back();
        SCOPED_TRACE("redo of step " + std::to_string(done.step) + " " + done.name);
        observer->take();
        ASSERT_TRUE(undo.redo());
        const std::vector<Event> redoEvents = observer->take();
        if (m_outsideChanges == 0) {
            ASSERT_EQ(project(), done.after);
            ASSERT_EQ(redoEvents, done.events);
        }
        m_history.push_back(std::move(done));
    }

    // Undo k steps then redo k gives back the state before the undos.
    void undoAndRedo(qint64 k)
    {
        SCOPED_TRACE("undo and redo " + std::to_string(k) + " steps");
        const Project before = project();
        for (qint64 n = 0; n < k && !::testing::Test::HasFatalFailure(); ++n)
            undoLast();
        for (qint64 n = 0; n < k && !::testing::Test::HasFatalFailure(); ++n)
            redoLast();
        if (m_outsideChanges == 0) {
            ASSERT_EQ(project(), before);
        }
    }

    // What the walk made without an undo step that is in the project now: the tiles a
    // transcription delivered (known by their start times, which no other step gives), the
    // interviews it added, and the names and categories given in the editor, as (kind+id, value).
    using Outside = QSet<std::pair<qint64, QString>>;
    Outside outside() const
    {
        Outside now;
        for (const Tile& t : project().tiles) {
            // A tile added by hand after one of them starts where that one ends: not one of them.
            if (t.start >= deliveredBase && (t.start - deliveredBase) % 1000 == 0)
                now.insert({t.start, QString()});
        }
        for (const Interview& iv : project().interviews) {
            if (m_outsideIds.contains(iv.id))
                now.insert({-1 - iv.id, QString()});
            if (m_outsideNames.value(iv.id) == iv.name)
                now.insert({-1000 - iv.id, iv.name});
            if (iv.category && m_outsideCategories.value(iv.id) == *iv.category)
                now.insert({-100000 - iv.id, *iv.category});
        }
        return now;
    }

    // The changes that register no undo step: a transcription (a new interview, or more tiles
    // for the newest one), a rename and a new category given in the editor.
    void changeOutsideUndo(int step)
    {
        SCOPED_TRACE("step " + std::to_string(step) + " without undo");
        const std::size_t steps = undo.undoCount();
        observer->take();
        ++m_outsideChanges;
        // A transcription fills an interview that exists: the newest, or one it makes first.
        const bool newestExists = project().lastID && project().interviewWithId(*project().lastID);
        switch (newestExists ? uniform(0, 3) : 0) {
        case 0: {
            const qint64 id = *content.nextInterviewId();
            Project p = project();
            p.interviews.append(interview(id, QStringLiteral("T%1").arg(id)));
            content.setProject(std::move(p));
            m_outsideIds.insert(id);
            [[fallthrough]];
        }
        case 1:
            for (qint64 n = uniform(1, 3); n > 0; --n) {
                Tile t;
                t.start = deliveredBase + 1000 * m_delivered++;
                t.end = t.start + 50;
                t.text = randomText();
                content.appendTile(t);
            }
            break;
        case 2:
            if (!project().interviews.isEmpty()) {
                const qsizetype at = uniform(0, project().interviews.size() - 1);
                const QString name = QStringLiteral("R%1").arg(step);
                if (content.renameInterview(at, name))
                    m_outsideNames.insert(project().interviews.at(at).id, name);
            }
            break;
        default:
            if (!project().interviews.isEmpty()) {
                const qsizetype at = uniform(0, project().interviews.size() - 1);
                const Interview& iv = project().interviews.at(at);
                const QString category = pick<QString>({QStringLiteral("K"), QStringLiteral("M")});
                content.updateInterviewDetails(at, iv.comment, iv.date, category);
                m_outsideCategories.insert(project().interviews.at(at).id, category);
            }
            break;
        }
        ASSERT_EQ(undo.undoCount(), steps);
        ASSERT_TRUE(observer->take().empty());
    }

    static constexpr qint64 deliveredBase = 1'000'000;
    int m_outsideChanges = 0;
    qint64 m_delivered = 0;
    QSet<qint64> m_outsideIds;
    QHash<qint64, QString> m_outsideNames;
    QHash<qint64, QString> m_outsideCategories;

    struct Done {
        int step;
        std::string name;
        Project before;
        std::vector<Event> events;
        std::vector<Event> undoEvents;
        Project after = {}; // taken when it is undone
    };
    // What an operation must do, predicted from the project before it.
    struct Expectation {
        std::string name;
        std::vector<Event> events;
        bool registers = false;
        std::vector<Event> undoEvents;
        std::function<void()> apply;
        // The project the operation must leave, worked out step by step the plain way; none
        // where the unit tests cover the result well enough.
        std::function<Project(Project)> model = {};
    };

    // mergeTiles done literally: fold each listed tile into the one listed before it, from the
    // back, removing it at once; then keep each tag of the first tile once.
    static Project mergeModel(Project p, const QList<qint64>& list)
    {
        for (qsizetype k = list.size() - 1; k >= 1; --k) {
            Tile& c = p.tiles[list.at(k - 1)];
            const Tile v = p.tiles.at(list.at(k));
            c.end = v.end;
            c.text = c.text + u' ' + v.text;
            if (c.notes && v.notes)
                c.notes = *c.notes + u'\n' + *v.notes;
            else if (!c.notes)
                c.notes = v.notes;
            c.tags += v.tags;
            p.tiles.removeAt(list.at(k));
        }
        QStringList distinct;
        for (const QString& tag : p.tiles.at(list.first()).tags) {
            if (!distinct.contains(tag))
                distinct.append(tag);
        }
        p.tiles[list.first()].tags = distinct;
        return p;
    }

    // deleteTiles done literally: from the last listed index to the first, skipping those past the end.
    static Project deleteModel(Project p, const QList<qint64>& list)
    {
        for (auto it = list.crbegin(); it != list.crend(); ++it) {
            if (*it < p.tiles.size())
                p.tiles.removeAt(*it);
        }
        return p;
    }

    const Project& project() const { return *content.project(); }
    qint64 tileCount() const { return project().tiles.size(); }
    bool validIndex(qint64 i) const { return i >= 0 && i < tileCount(); }

    bool chance(double p) { return std::bernoulli_distribution(p)(m_rng); }
    qint64 uniform(qint64 lo, qint64 hi) { return std::uniform_int_distribution<qint64>(lo, hi)(m_rng); }
    template <class T>
    const T& pick(const std::vector<T>& v) { return v.at(std::size_t(uniform(0, qint64(v.size()) - 1))); }

    // Mostly a valid index, sometimes one just outside the list.
    qint64 anyIndex() { return chance(0.9) && tileCount() > 0 ? uniform(0, tileCount() - 1) : pick<qint64>({-1, tileCount(), tileCount() + 3}); }

    // Ascending indexes from a window of the list, as a selection gives them.
    QList<qint64> selection()
    {
        QList<qint64> list;
        if (tileCount() == 0)
            return list;
        const qint64 from = uniform(0, tileCount() - 1);
        const qint64 to = std::min(tileCount() - 1, from + uniform(0, 5));
        for (qint64 i = from; i <= to; ++i) {
            if (chance(0.7))
                list.append(i);
        }
        return list;
    }

    QString randomText()
    {
        static const std::vector<QString> pieces = {QStringLiteral("mot"), QStringLiteral(" "), QStringLiteral("ß"),
                                                    QStringLiteral("é"), QStringLiteral("\n"), QStringLiteral("x y")};
        QString s;
        for (qint64 n = uniform(0, 4); n > 0; --n)
            s += pick(pieces);
        return s;
    }

    QStringList randomTags()
    {
        static const std::vector<QString> pool = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        QStringList tags;
        for (qint64 n = uniform(0, 3); n > 0; --n)
            tags.append(pick(pool));
        return tags;
    }

    Project randomProject()
    {
        Project p;
        p.client = QStringLiteral("client");
        if (chance(0.5))
            p.phase = QString();
        const qint64 interviews = chance(0.1) ? 0 : uniform(1, 4);
        for (qint64 id = 0; id < interviews; ++id) {
            Interview iv = interview(id, QStringLiteral("I%1").arg(id));
            if (chance(0.5))
                iv.comment = randomText();
            if (chance(0.6))
                iv.category = pick<QString>({QStringLiteral("K"), QStringLiteral("L")});
            // Half of them as read from a file of before speakers: no list, the defaults.
            if (chance(0.5))
                iv.speakers = QList<Speaker>{{2, QStringLiteral("Ana")}, {5, QStringLiteral("Bo")}, {1, QStringLiteral("Cy")}};
            p.interviews.append(iv);
        }
        if (interviews > 0)
            p.lastID = interviews - 1;
        // Tiles come in runs of one interview each, as transcriptions leave them; a run may
        // belong to no interview or to one that is gone (99).
        qint64 run = interviews > 0 ? 0 : -1; // -1: no interview
        for (qint64 n = uniform(0, 40); n > 0; --n) {
            if (chance(0.15)) {
                run = uniform(-1, interviews);
                if (run == interviews)
                    run = 99;
            }
            Tile t;
            if (run >= 0)
                t.interviewId = run;
            t.start = uniform(0, 1000);
            if (chance(0.8))
                t.end = t.start + uniform(0, 300);
            t.text = randomText();
            t.starred = chance(0.3);
            if (chance(0.4))
                t.notes = randomText();
            t.tags = randomTags();
            const qint64 done = uniform(0, 2);
            if (done < 2)
                t.done = done == 1;
            if (chance(0.5))
                t.speaker = uniform(1, 5);
            p.tiles.append(t);
        }
        return p;
    }

    Expectation singleTile(const char* name, qint64 i, std::function<void()> apply)
    {
        Expectation e{name, {}, false, {}, std::move(apply)};
        if (validIndex(i)) {
            e.events = {updated({i})};
            e.registers = true;
            e.undoEvents = {updated({i})};
        }
        return e;
    }

    qint64 randomInterviewId() { return chance(0.9) ? uniform(0, 3) : 99; }
    qint64 randomSpeakerId() { return uniform(1, 6); }

    static QList<qint64> tilesWithSpeaker(const Project& p, qint64 interviewId, qint64 speakerId)
    {
        QList<qint64> list;
        for (qsizetype i = 0; i < p.tiles.size(); ++i) {
            if (p.tiles.at(i).interviewId == interviewId && p.tiles.at(i).speaker == speakerId)
                list.append(i);
        }
        return list;
    }

    // The speaker operations: which tiles they must redraw, and what they must leave, worked
    // out from the project before them.
    Expectation speakerOperation()
    {
        const Project& p = project();
        const qint64 ivId = randomInterviewId();
        const Interview* iv = p.interviewWithId(ivId);
        const qint64 spId = randomSpeakerId();
        const bool known = iv && iv->speakerWithId(spId);
        auto redraw = [](const QList<qint64>& list) { return list.isEmpty() ? std::vector<Event>{} : std::vector<Event>{updated(list)}; };
        auto withSpeakers = [ivId](Project q, const std::function<void(QList<Speaker>&)>& change) {
            for (Interview& i : q.interviews) {
                if (i.id == ivId) {
                    QList<Speaker> list = i.speakerList();
                    change(list);
                    i.speakers = list;
                }
            }
            return q;
        };
        switch (uniform(0, 3)) {
        case 0: {
            const QList<qint64> list = selection();
            const std::optional<qint64> speaker = chance(0.2) ? std::nullopt : std::optional<qint64>(spId);
            QList<qint64> changed;
            for (qint64 i : list) {
                const Tile& t = p.tiles.at(i);
                const Interview* of = p.interviewOf(t);
                if (t.speaker != speaker && (!speaker || (of && of->speakerWithId(*speaker))))
                    changed.append(i);
            }
            return {"setSpeaker", redraw(changed), !changed.isEmpty(), redraw(changed),
                    [=, this] { content.setSpeaker(list, speaker, this); },
                    [changed, speaker](Project q) {
                        for (qint64 i : changed)
                            q.tiles[i].speaker = speaker;
                        return q;
                    }};
        }
        case 1: {
            const QString name = pick<QString>({QStringLiteral("Ana"), QStringLiteral("Speaker 1"), QStringLiteral("Zoé")});
            const bool renames = known && iv->speakerWithId(spId)->name != name;
            const QList<qint64> shown = renames ? tilesWithSpeaker(p, ivId, spId) : QList<qint64>{};
            return {"renameSpeaker", redraw(shown), renames, redraw(shown),
                    [=, this] { EXPECT_EQ(content.renameSpeaker(ivId, spId, name, this), known); },
                    [=](Project q) {
                        if (!renames)
                            return q;
                        return withSpeakers(std::move(q), [&](QList<Speaker>& l) {
                            for (Speaker& s : l) {
                                if (s.id == spId)
                                    s.name = name;
                            }
                        });
                    }};
        }
        case 2: {
            std::optional<qint64> newId;
            if (iv) {
                qint64 last = 0;
                for (const Speaker& s : iv->speakerList())
                    last = std::max(last, s.id);
                for (const Tile& t : p.tiles) {
                    if (t.interviewId == ivId && t.speaker)
                        last = std::max(last, *t.speaker);
                }
                newId = last + 1;
            }
            return {"addSpeaker", {}, iv != nullptr, {},
                    [=, this] { EXPECT_EQ(content.addSpeaker(ivId, QStringLiteral("New"), this), newId); },
                    [=](Project q) {
                        if (!newId)
                            return q;
                        return withSpeakers(std::move(q), [&](QList<Speaker>& l) { l.append({*newId, QStringLiteral("New")}); });
                    }};
        }
        default: {
            const QList<qint64> cleared = known ? tilesWithSpeaker(p, ivId, spId) : QList<qint64>{};
            return {"removeSpeaker", redraw(cleared), known, redraw(cleared),
                    [=, this] { EXPECT_EQ(content.removeSpeaker(ivId, spId, this), known); },
                    [=](Project q) {
                        if (!known)
                            return q;
                        for (qint64 i : cleared)
                            q.tiles[i].speaker.reset();
                        return withSpeakers(std::move(q), [&](QList<Speaker>& l) {
                            l.removeIf([&](const Speaker& s) { return s.id == spId; });
                        });
                    }};
        }
        }
    }

    Expectation next()
    {
        switch (uniform(0, 18)) {
        case 17:
        case 18:
            return speakerOperation();
        case 0: {
            const qint64 i = anyIndex();
            const QString text = randomText();
            return singleTile("updateText", i, [=, this] { content.updateText(i, text); });
        }
        case 1: {
            const qint64 i = anyIndex();
            const QString notes = randomText();
            return singleTile("changeNotes", i, [=, this] { content.changeNotes(i, notes); });
        }
        case 2: {
            const qint64 i = anyIndex();
            const QStringList tags = randomTags();
            return singleTile("setTags", i, [=, this] { content.setTags(i, tags); });
        }
        case 3: {
            const qint64 i = anyIndex();
            return singleTile("toggleStar", i, [=, this] { content.toggleStar(i); });
        }
        case 4: {
            const qint64 i = anyIndex();
            return singleTile("copyTile", i, [=, this] { content.copyTile(i); });
        }
        case 5:
        case 6: {
            const qint64 i = anyIndex();
            Expectation e{"addTileAfter", {}, false, {}, [=, this] { content.addTileAfter(i); }};
            if (validIndex(i))
                e = {e.name, {inserted({i + 1})}, true, {removed({i + 1})}, e.apply};
            return e;
        }
        case 7: {
            const qint64 i = anyIndex();
            Expectation e{"deleteTile", {}, false, {}, [=, this] { content.deleteTile(i); }};
            if (validIndex(i))
                e = {e.name, {removed({i})}, true, {inserted({i})}, e.apply};
            return e;
        }
        case 8: {
            const qint64 i = anyIndex();
            Expectation e{"mergeWithPrevious", {}, false, {}, [=, this] { content.mergeWithPrevious(i); }};
            if (i >= 1 && validIndex(i))
                e = {e.name, {removed({i}, false, true)}, true, {inserted({i})}, e.apply};
            return e;
        }
        case 9: {
            const QList<qint64> list = selection();
            Expectation e{"mergeTiles", {}, false, {}, [=, this] { content.mergeTiles(list); }};
            if (list.size() >= 2
                && project().tiles.at(list.first()).interviewId == project().tiles.at(list.last()).interviewId)
                e = {e.name, {removed(list, true, false)}, true, {inserted(list.mid(1)), updated({list.first()})}, e.apply,
                     [list](Project p) { return mergeModel(std::move(p), list); }};
            return e;
        }
        case 10: {
            QList<qint64> list = selection();
            if (chance(0.2))
                list.append(tileCount() + uniform(0, 2)); // skipped: not below the number of tiles
            QList<qint64> valid;
            for (qint64 i : list) {
                if (validIndex(i))
                    valid.append(i);
            }
            Expectation e{"deleteTiles", {}, true, {}, [=, this] { content.deleteTiles(list); },
                          [list](Project p) { return deleteModel(std::move(p), list); }};
            if (!valid.isEmpty()) {
                e.events = {removed(valid)};
                e.undoEvents = {inserted(valid)};
            }
            return e;
        }
        case 11: {
            const QList<qint64> list = selection();
            const QString tag = randomTags().value(0, QStringLiteral("a"));
            return {"addTagToTiles", {}, true, {}, [=, this] { content.addTagToTiles(list, tag, this); },
                    [list, tag](Project p) {
                        for (qint64 i : list)
                            p.tiles[i].tags.append(tag);
                        return p;
                    }};
        }
        case 12: {
            QList<qint64> list = chance(0.9) ? selection() : QList<qint64>{};
            // Tiles added by hand have no span; aim at one that has, most of the time.
            QList<qint64> heardable;
            for (qint64 i = 0; i < tileCount(); ++i) {
                if (project().tiles.at(i).end && project().interviewOf(project().tiles.at(i)))
                    heardable.append(i);
            }
            if (!heardable.isEmpty() && chance(0.7))
                list = {heardable.at(uniform(0, heardable.size() - 1))};
            const QString heard = randomText();
            Expectation e{"retranscribeTiles", {}, false, {}, [=, this] {
                              bool completed = false;
                              content.retranscribeTiles(
                                  list, [&](const Interview&, qint64, qint64, auto deliver) { deliver(heard); },
                                  [&](bool ok) { completed = ok; });
                              EXPECT_EQ(completed, !m_expectedEvents.empty());
                          }};
            if (!list.isEmpty()) {
                const Tile& t = project().tiles.at(list.first());
                if (t.end && project().interviewOf(t))
                    e = {e.name, {updated({list.first()})}, true, {updated({list.first()})}, e.apply};
            }
            return e;
        }
        case 15: {
            const qint64 i = anyIndex();
            return singleTile("toggleDone", i, [=, this] { content.toggleDone(i); });
        }
        case 13:
            return deletion("deleteInterview", [this](qint64 arg) {
                return content.deleteInterview(arg, Content::RemovalUndo{this, {}, {}});
            }, project().interviews.isEmpty() ? -1 : uniform(0, project().interviews.size()));
        case 14:
            return deletion("removeTag", [this](qint64 arg) {
                return content.removeTag(arg ? QStringLiteral("a") : QStringLiteral("b"), Content::RemovalUndo{this, {}, {}});
            }, uniform(0, 1));
        default:
            return deletion("deleteCategory", [this](qint64 arg) {
                return content.deleteCategory(arg ? QStringLiteral("K") : QStringLiteral("L"), Content::RemovalUndo{this, {}, {}});
            }, uniform(0, 1));
        }
    }

    // The editor's way: delete after confirmation, with the deletion's own undo step.
    Expectation deletion(const char* name, std::function<bool(qint64)> op, qint64 arg)
    {
        const bool confirmed = chance(0.7);
        const bool inRange = std::string(name) != "deleteInterview" || (arg >= 0 && arg < project().interviews.size());
        return {name, {}, confirmed && inRange, {}, [=, this] {
                    m_alerts.answer = confirmed;
                    op(arg);
                }};
    }

    void applyOne(int step)
    {
        Expectation e = next();
        SCOPED_TRACE("step " + std::to_string(step) + " " + e.name);
        const Project before = project();
        const std::size_t steps = undo.undoCount();
        m_expectedEvents = e.events;
        e.apply();
        const std::vector<Event> events = observer->take();
        ASSERT_EQ(events, e.events);
        ASSERT_EQ(undo.undoCount() - steps, e.registers ? 1u : 0u);
        // A new change ends the redo history; an operation that changed nothing keeps it.
        if (e.registers)
            m_undone.clear();
        ASSERT_EQ(undo.canRedo(), !m_undone.empty());
        if (!e.registers) {
            ASSERT_EQ(project(), before);
        }
        if (e.model) {
            ASSERT_EQ(project(), e.model(before));
        }

        // The notifications account for every change in the list's length.
        qint64 expectedCount = before.tiles.size();
        for (const Event& ev : events) {
            if (ev.kind == Event::Inserted)
                expectedCount += ev.indexes.size();
            else if (ev.kind == Event::Removed)
                expectedCount -= ev.indexes.size() - (ev.keepFirst ? 1 : 0);
        }
        if (e.name.rfind("delete", 0) != 0 || e.name == "deleteTile" || e.name == "deleteTiles") {
            ASSERT_EQ(tileCount(), expectedCount);
        }
        if (e.registers)
            m_history.push_back({step, e.name, before, e.events, e.undoEvents});
    }

    std::mt19937_64 m_rng;
    FakeAlerts m_alerts{true};
    FakeClipboard m_clipboard;
    std::vector<Done> m_history;
    std::vector<Done> m_undone; // most recently undone last
    std::vector<Event> m_expectedEvents;

public:
    // Mixes in the changes that register no undo step; the walk then checks that no undo takes
    // any of them away, instead of comparing whole projects.
    bool outsideChanges = false;
    // Told of the project the walk starts from, and after each of its steps.
    std::function<void(const Project&)> started;
    std::function<void()> stepped;
    Content content;
    UndoManager undo;
    MemoryPreferences prefs;
    std::shared_ptr<RecordingObserver> observer = std::make_shared<RecordingObserver>();
};

TEST(ContentProperty, EveryOperationUndoesAndRedoesExactlyWithTheNotificationsOfItsTable)
{
    // Fixed seeds, so a failure comes back on every run; the trace names the seed and the step.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Walk walk(seed);
        walk.run(400);
        if (::testing::Test::HasFailure())
            break;
    }
}

TEST(ContentProperty, NoUndoTakesAwayWhatCameWithoutAnUndoStep)
{
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Walk walk(seed);
        walk.outsideChanges = true;
        walk.run(400);
        if (::testing::Test::HasFailure())
            break;
    }
}

// Whatever a walk does, undos and redos included, the edit journal keeps: replayed onto the
// project as it was saved when the walk began, it gives the project where the walk ended.
TEST(ContentProperty, TheEditJournalOfAWalkReplaysToWhereTheWalkEnded)
{
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const QString path = QDir(freshDir(QStringLiteral("walk"))).filePath(QStringLiteral("walk.quorvel"));
        EditJournal journal;
        std::mt19937_64 when(seed);
        Walk walk(seed);
        walk.started = [&](const Project& original) {
            SavedProjectFile saved;
            ASSERT_TRUE(writeProjectFile(original, path, nullptr, &saved));
            journal.start(path, saved.file, original);
        };
        // Sometimes after one step, sometimes after several: a burst makes one record.
        walk.stepped = [&] {
            if (std::bernoulli_distribution(0.3)(when))
                journal.record(*walk.content.project());
        };
        walk.run(300);
        journal.record(*walk.content.project());
        journal.waitForWrites();
        ASSERT_TRUE(journal.isHealthy());

        const ProjectReadResult read = readProjectFile(path);
        ASSERT_TRUE(read);
        const EditJournal::Recovery recovery =
            EditJournal::recover(path, *read.file, *read.project, EditJournal::Mode::ReadOnly);
        EXPECT_EQ(recovery.project.value_or(*read.project), *walk.content.project());
        journal.stop(true);
        if (::testing::Test::HasFailure())
            break;
    }
}

} // namespace
