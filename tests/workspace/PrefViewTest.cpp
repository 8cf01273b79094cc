/*
 * Tests the preferences editor (PrefViewController and its PrefView form) by driving it through
 * the RecordingPrefView fake and checking what it changes and shows. The Session fixture wires a
 * Document, an UndoManager, the document window's ViewController and the editor together, as the
 * real window does. Each test builds a fresh Session, acts as the user through the fake view's
 * choose and type, then calls a form action. It then checks the project, the recorded alerts and
 * confirmations, the undo stack and what the form and window views were told. Most tests are
 * tables of Case rows labelled with SCOPED_TRACE, and the last runs under a French interface to
 * check translated texts from several workspace helpers.
 */
#include "RecordingPrefView.h"
#include "RecordingView.h"
#include "document/ContentFixtures.h"
#include "document/Document.h"
#include "platform/UndoManager.h"
#include "support/ScopedInterfaceLanguage.h"
#include "workspace/HiddenReplayReport.h"
#include "workspace/PendingInterview.h"
#include "workspace/PlayerController.h"
#include "workspace/PrefViewController.h"
#include "workspace/SearchCount.h"
#include "workspace/ViewController.h"

#include <gtest/gtest.h>

#include <functional>

namespace quorvel {
namespace {

using test::interview;
using test::RecordingPrefView;
using test::Shown;
using test::tile;
using Field = PrefViewView::Field;
using Popup = PrefViewView::Popup;

// Anne and Chloé teach, Bob has no category, Dan is a parent. Anne's first tile carries the tag
// "a" twice; one of Anne's tiles is done.
Project sample()
{
    Project p;
    p.client = QStringLiteral("Acme");
    p.projectName = QStringLiteral("Study");
    // The first argument of interview is the id that tiles point back to through their own first
    // argument.
    p.interviews = {interview(1, QStringLiteral("Anne")), interview(2, QStringLiteral("Bob")),
                    interview(3, QStringLiteral("Chloé")), interview(4, QStringLiteral("Dan"))};
    // Two interviews share one category, so the category popups must list it only once.
    p.interviews[0].category = QStringLiteral("enseignants");
    p.interviews[0].comment = QStringLiteral("salle 2");
    p.interviews[0].date = Date{700000000.5};
    p.interviews[2].category = QStringLiteral("enseignants");
    p.interviews[3].category = QStringLiteral("parents");
    // The first argument of tile is the owning interview's id. Id 1 gets three tiles (indexes 0, 1
    // and 4), ids 2 and 3 one each, and id 4 none. These are the counts 3, 1, 1, 0 the first test
    // expects.
    p.tiles = {tile(1, 0, 100, QStringLiteral("un")), tile(1, 100, 200, QStringLiteral("deux")),
               tile(2, 0, 100, QStringLiteral("trois")), tile(3, 0, 100, QStringLiteral("quatre")),
               tile(1, 200, 300, QStringLiteral("cinq"))};
    // The repeated "a" lets the rename test show that only the first occurrence in a tile is
    // renamed, and the delete test that every occurrence goes.
    p.tiles[0].tags = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("a")};
    p.tiles[1].tags = {QStringLiteral("b")};
    // This is the one done tile, which gives the first interview its done count of 1.
    p.tiles[1].done = true;
    p.tiles[2].tags = {QStringLiteral("a")};
    // lastID equals the highest interview id used above.
    p.lastID = 4;
    return p;
}

// The document window and its editor, wired as the real window wires them.
struct Session {
    // The defaults give every test the sample project under an untitled name; the naming test
    // passes other names. The content gets its project and defaults before the window is created,
    // and the window loads its view before it receives the document.
    explicit Session(std::optional<Project> project = sample(), const QString& documentName = QStringLiteral("Untitled"))
    {
        content().setProject(std::move(project));
        content().setDefaults(prefs);
        document.setDisplayName(documentName);
        // The window keeps a pointer to prefs, which is declared before window and so is destroyed
        // after it.
        window = std::make_shared<ViewController>(windowView, &prefs);
        window->viewDidLoad();
        window->setDocument(&document);
        // A project without any lets the window attach once the editor made one.
        if (content().project())
            window->setRepresentedObject(&content(), &undo);
        else
            content().setUndoManager(&undo);
        // The editor is opened last, once the window holds the document, so its callbacks find a
        // window already attached.
        openEditor();
    }
    // content() dereferences the document's content without a check. project() also dereferences
    // the optional project, so it is only valid once a project exists.
    Content& content() { return *document.content(); }
    const Project& project() { return *content().project(); }
    // The form is the editor's document view, and it is the object the tests call actions on.
    PrefView& form() { return *editor->documentView(); }
    void openEditor()
    {
        editor = std::make_unique<PrefViewController>(view);
        editor->setContent(&content());
        // Each callback captures only a weak pointer, so the editor never keeps the window alive.
        // Once the window is gone, the callbacks do nothing.
        std::weak_ptr<ViewController> weak = window;
        editor->setCallback([weak](bool saved) {
            if (auto w = weak.lock())
                w->editorClosed(saved);
        });
        editor->setProjectReplaced([weak] {
            if (auto w = weak.lock())
                w->projectReplaced();
        });
        // Client and ProjectName go to their own window methods; every other field, in practice
        // Phase, goes to changeProjectPhase.
        editor->setProjectFieldAction([weak](Field field, const QString& text) {
            auto w = weak.lock();
            if (!w)
                return;
            if (field == Field::Client)
                w->changeProjectClient(text);
            else if (field == Field::ProjectName)
                w->changeProjectName(text);
            else
                w->changeProjectPhase(text);
        });
        // Called only after all three callbacks are set, so the form loads with them in place.
        editor->viewDidLoad();
    }

    // Members are destroyed in reverse order, so the editor goes first, before the view, window,
    // document and undo manager it refers to.
    test::MemoryPreferences prefs;
    // Tests read its alerts and confirmations lists, and set answer to choose the reply to
    // confirmations.
    test::RecordingAlerts alerts;
    UndoManager undo;
    Document document;
    // The fake window view records its calls as strings, along with popup titles and flags that
    // the tests inspect.
    test::RecordingView windowView;
    std::shared_ptr<ViewController> window;
    RecordingPrefView view;
    std::unique_ptr<PrefViewController> editor;
};

// The form must load the project fields, one row per interview, the first interview's details, and
// sorted popups that each start with an empty entry.
TEST(PrefViewTest, TheFormShowsTheProjectAndTheChosenInterview)
{
    Session s;
    EXPECT_EQ(s.view.text(Field::Client), QStringLiteral("Acme"));
    EXPECT_EQ(s.view.text(Field::ProjectName), QStringLiteral("Study"));
    EXPECT_EQ(s.view.text(Field::Phase), QString());
    // Each interview with its tiles and how many are done; none has audio to measure.
    EXPECT_EQ(s.view.interviews, (QList<InterviewItem>{{QStringLiteral("Anne"), std::nullopt, 3, 1},
                                                       {QStringLiteral("Bob"), std::nullopt, 1, 0},
                                                       {QStringLiteral("Chloé"), std::nullopt, 1, 0},
                                                       {QStringLiteral("Dan"), std::nullopt, 0, 0}}));
    EXPECT_EQ(s.view.selectedIndex(Popup::Interviews), 0);
    EXPECT_EQ(s.view.text(Field::InterviewName), QStringLiteral("Anne"));
    EXPECT_EQ(s.view.text(Field::InterviewComment), QStringLiteral("salle 2"));
    EXPECT_EQ(s.view.date, (Date{700000000.5}));
    // The shared category appears once, after the empty entry.
    EXPECT_EQ(s.view.items[Popup::InterviewCategory],
              (QStringList{QString(), QStringLiteral("enseignants"), QStringLiteral("parents")}));
    EXPECT_EQ(s.view.selectedTitle(Popup::InterviewCategory), QStringLiteral("enseignants"));
    EXPECT_EQ(s.view.items[Popup::Categories], s.view.items[Popup::InterviewCategory]);
    // "a" is listed once even though the first tile carries it twice.
    EXPECT_EQ(s.view.items[Popup::Tags], (QStringList{QString(), QStringLiteral("a"), QStringLiteral("b")}));

    // An interview without category selects the empty entry.
    s.view.choose(Popup::Interviews, 1);
    // choose only moves the fake popup's selection, so the test calls the reload a real popup
    // change would trigger.
    s.form().reloadPopInter();
    EXPECT_EQ(s.view.text(Field::InterviewName), QStringLiteral("Bob"));
    EXPECT_EQ(s.view.text(Field::InterviewComment), QString());
    EXPECT_EQ(s.view.selectedIndex(Popup::InterviewCategory), 0);
    EXPECT_EQ(s.view.text(Field::InterviewCategory), QString());

    // Choosing a category or a tag offers its name for renaming.
    s.view.choose(Popup::Tags, QStringLiteral("b"));
    // Same pattern for the tag and category popups: pick an entry, then reload so the rename field
    // is filled.
    s.form().reloadPopTag();
    EXPECT_EQ(s.view.text(Field::TagName), QStringLiteral("b"));
    s.view.choose(Popup::Categories, QStringLiteral("parents"));
    s.form().reloadPopCat();
    EXPECT_EQ(s.view.text(Field::CategoryName), QStringLiteral("parents"));
}

TEST(PrefViewTest, ADocumentWithoutProjectGetsAnEmptyOne)
{
    // This goes through the constructor's branch that gives the undo manager to the content, not
    // the window.
    Session s(std::nullopt);
    ASSERT_TRUE(s.content().project());
    EXPECT_EQ(s.project(), Project{});
    // Filter indexes start empty, so no tile is hidden.
    EXPECT_EQ(s.project().indexesToFilter, QList<qint64>{});
    EXPECT_TRUE(s.view.interviews.isEmpty());
    EXPECT_FALSE(s.view.selectedIndex(Popup::Interviews));

    // Nothing to act on: every action leaves the project and asks nothing.
    const std::function<void(PrefView&)> actions[] = {
        &PrefView::changeInterAction, &PrefView::changeInterNameAction, &PrefView::deleteInterAction,
        &PrefView::changeCatAction,   &PrefView::deleteCatAction,       &PrefView::changeTagAction,
        &PrefView::deleteTagAction,   &PrefView::reloadPopInter};
    for (const auto& act : actions)
        act(s.form());
    EXPECT_EQ(s.project(), Project{});
    // Neither alerts nor confirmations may be shown, since nothing exists to confirm or refuse.
    EXPECT_TRUE(s.alerts.alerts.empty());
    EXPECT_TRUE(s.alerts.confirmations.empty());
    EXPECT_FALSE(s.undo.canUndo());
}

// Renames and detail edits: each changes exactly what it says, registers no undo step, and
// says nothing unless the name is taken.
TEST(PrefViewTest, RenamesAndDetailsChangeOnlyWhatTheySay)
{
    // One row per edit: the user's input, the form action to call, the change expected in the
    // project, the alerts expected, and the interview name field's text afterwards.
    struct Case {
        const char* name;
        std::function<void(RecordingPrefView&)> user;
        void (PrefView::*action)();
        std::function<void(Project&)> expected;
        std::vector<Shown> alerts;
        QString nameFieldAfter;
    };
    // The title, message and button of the alert shown when an interview name is already taken.
    const Shown taken{QStringLiteral("Warning"), QStringLiteral("An interview with this name already exists…"),
                      QStringLiteral("OK")};
    const Case cases[] = {
        {"renaming a category to an empty text clears it on every interview that had it",
         [](auto& v) {
             // Emptying a category name removes it from both interviews that carry it, and no
             // confirmation is asked for.
             v.choose(Popup::Categories, QStringLiteral("enseignants"));
             v.type(Field::CategoryName, QString());
         },
         &PrefView::changeCatAction,
         [](Project& p) {
             p.interviews[0].category.reset();
             p.interviews[2].category.reset();
         },
         {}, QStringLiteral("Anne")},
        {"renaming a category",
         [](auto& v) {
             v.choose(Popup::Categories, QStringLiteral("parents"));
             v.type(Field::CategoryName, QStringLiteral("familles"));
         },
         &PrefView::changeCatAction, [](Project& p) { p.interviews[3].category = QStringLiteral("familles"); }, {},
         QStringLiteral("Anne")},
        {"renaming the tag a to b changes only the first a of each tile",
         [](auto& v) {
             v.choose(Popup::Tags, QStringLiteral("a"));
             v.type(Field::TagName, QStringLiteral("b"));
         },
         &PrefView::changeTagAction,
         [](Project& p) {
             // The tile with tags {a, b, a} becomes {b, b, a}, and the tile with {a} becomes {b}.
             // The duplicate b that results is kept.
             p.tiles[0].tags[0] = QStringLiteral("b");
             p.tiles[2].tags[0] = QStringLiteral("b");
         },
         {}, QStringLiteral("Anne")},
        {"an interview's own current name is accepted without alert",
         [](auto& v) { v.type(Field::InterviewName, QStringLiteral("Anne")); }, &PrefView::changeInterNameAction,
         [](Project&) {}, {}, QStringLiteral("Anne")},
        {"a free name renames the chosen interview",
         [](auto& v) {
             v.choose(Popup::Interviews, 2);
             v.type(Field::InterviewName, QStringLiteral("Chloé B."));
         },
         &PrefView::changeInterNameAction, [](Project& p) { p.interviews[2].name = QStringLiteral("Chloé B."); }, {},
         QStringLiteral("Chloé B.")},
        {"a name another interview has is refused and the old name comes back",
         [](auto& v) { v.type(Field::InterviewName, QStringLiteral("Bob")); }, &PrefView::changeInterNameAction,
         [](Project&) {}, {taken}, QStringLiteral("Anne")},
        {"names differ by case", [](auto& v) { v.type(Field::InterviewName, QStringLiteral("bob")); },
         &PrefView::changeInterNameAction, [](Project& p) { p.interviews[0].name = QStringLiteral("bob"); }, {},
         QStringLiteral("bob")},
        {"details: an emptied comment is absent, a typed category is stored, the name stays",
         [](auto& v) {
             // The typed name stays in the field but changeInterAction does not store it, which is
             // why nameFieldAfter is the typed text.
             v.type(Field::InterviewName, QStringLiteral("not committed"));
             v.type(Field::InterviewComment, QString());
             v.type(Field::InterviewCategory, QStringLiteral("direction"));
             // The date is set straight on the fake view, as a date picker would set it.
             v.date = Date{1.25};
         },
         &PrefView::changeInterAction,
         [](Project& p) {
             p.interviews[0].comment.reset();
             p.interviews[0].category = QStringLiteral("direction");
             p.interviews[0].date = Date{1.25};
         },
         {}, QStringLiteral("not committed")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh Session for each case, so no edit or alert leaks into the next case.
        Session s;
        // The expected project is the starting one with only the case's change applied, so any
        // other change fails the equality check.
        Project expected = s.project();
        c.expected(expected);
        c.user(s.view);
        (s.form().*c.action)();
        EXPECT_EQ(s.project(), expected);
        EXPECT_EQ(s.alerts.alerts, c.alerts);
        EXPECT_FALSE(s.undo.canUndo());
        EXPECT_EQ(s.view.text(Field::InterviewName), c.nameFieldAfter);
    }
}

// The three deletions (and the tag field emptied) ask first. Cancelled, nothing changes and
// nothing can be undone; confirmed, the undo step puts the whole project back as it was and its
// redo makes the deletion again, and both the form and the document window show each state.
TEST(PrefViewTest, DeletionsAskFirstAndUndoPutsTheProjectBack)
{
    // One row per deletion: the user's selection, the action, the confirmation it must show, and
    // the change a confirmed deletion makes.
    struct Case {
        const char* name;
        std::function<void(RecordingPrefView&)> user;
        void (PrefView::*action)();
        Shown confirmation;
        std::function<void(Project&)> expected;
    };
    const QString remove = QStringLiteral("Delete");
    const Case cases[] = {
        {"an interview and its tiles", [](auto& v) { v.choose(Popup::Interviews, 0); }, &PrefView::deleteInterAction,
         {QStringLiteral("Remove interview ?"), QStringLiteral("Delete Anne"), remove},
         [](Project& p) {
             // Removing the first interview also drops its tiles at indexes 0, 1 and 4, leaving
             // the former tiles 2 and 3.
             p.interviews.removeFirst();
             p.tiles = {p.tiles[2], p.tiles[3]};
         }},
        {"a category", [](auto& v) { v.choose(Popup::Categories, QStringLiteral("enseignants")); },
         &PrefView::deleteCatAction, {QStringLiteral("Remove category ?"), QStringLiteral("Delete enseignants"), remove},
         [](Project& p) {
             p.interviews[0].category.reset();
             p.interviews[2].category.reset();
         }},
        {"a tag, every occurrence", [](auto& v) { v.choose(Popup::Tags, QStringLiteral("a")); },
         &PrefView::deleteTagAction, {QStringLiteral("Remove tag ?"), QStringLiteral("Delete a"), remove},
         [](Project& p) {
             // Every "a" goes, so {a, b, a} becomes {b} and {a} becomes empty.
             p.tiles[0].tags = {QStringLiteral("b")};
             p.tiles[2].tags.clear();
         }},
        {"a tag whose new name is emptied",
         [](auto& v) {
             v.choose(Popup::Tags, QStringLiteral("b"));
             v.type(Field::TagName, QString());
         },
         &PrefView::changeTagAction, {QStringLiteral("Remove tag ?"), QStringLiteral("Delete b"), remove},
         [](Project& p) {
             // Emptying the name of tag b deletes it like deleteTagAction does: {a, b, a} keeps
             // its two a's, and {b} is left empty.
             p.tiles[0].tags = {QStringLiteral("a"), QStringLiteral("a")};
             p.tiles[1].tags.clear();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        const Project before = s.project();

        // The first run declines the confirmation and must leave the project and the undo stack
        // untouched.
        s.alerts.answer = false;
        c.user(s.view);
        (s.form().*c.action)();
        // Exactly one confirmation is expected, with this title, message and button.
        EXPECT_EQ(s.alerts.confirmations, std::vector<Shown>{c.confirmation});
        EXPECT_EQ(s.project(), before);
        EXPECT_FALSE(s.undo.canUndo());

        s.alerts.answer = true;
        // The user step is repeated before the confirmed run so the same entry is selected again.
        c.user(s.view);
        (s.form().*c.action)();
        Project expected = before;
        c.expected(expected);
        EXPECT_EQ(s.project(), expected);
        // A confirmed deletion must register exactly one undoable step, and the undo below must
        // empty the stack.
        ASSERT_TRUE(s.undo.canUndo());

        // Calls are cleared so the reload check sees only what the undo caused.
        s.windowView.calls.clear();
        ASSERT_TRUE(s.undo.undo());
        EXPECT_EQ(s.project(), before);
        EXPECT_FALSE(s.undo.canUndo());
        EXPECT_EQ(s.view.interviews.size(), 4) << "the form shows the project again";
        EXPECT_EQ(s.view.items[Popup::Tags], (QStringList{QString(), QStringLiteral("a"), QStringLiteral("b")}));
        // Five titles: the empty entry plus the four interviews restored.
        EXPECT_EQ(s.windowView.titles[ViewControllerView::Popup::Interviews].size(), 5);
        EXPECT_TRUE(s.windowView.calls.contains(QStringLiteral("reload"))) << "the window's table follows";

        // Redone, the deletion is made again, and undone once more it comes back again.
        s.windowView.calls.clear();
        ASSERT_TRUE(s.undo.redo());
        EXPECT_EQ(s.project(), expected);
        EXPECT_EQ(s.view.interviews.size(), expected.interviews.size());
        // The expected tag popup size comes from a Content built on the expected project.
        EXPECT_EQ(s.view.items[Popup::Tags].size(), Content(expected).allTags().size());
        EXPECT_TRUE(s.windowView.calls.contains(QStringLiteral("reload")));
        // A second undo after the redo proves the step can go back and forth more than once.
        ASSERT_TRUE(s.undo.undo());
        EXPECT_EQ(s.project(), before);
    }
}

TEST(PrefViewTest, TheEmptyEntryIsNoCategoryOrTagToRemove)
{
    Session s;
    const Project before = s.project();
    // Index 0 is the empty entry in both popups, which stands for no category or tag.
    s.view.choose(Popup::Categories, 0);
    s.view.choose(Popup::Tags, 0);
    // A name typed for the empty entry is ignored as well; it does not become a rename.
    s.view.type(Field::CategoryName, QStringLiteral("x"));
    s.form().changeCatAction();
    s.form().deleteCatAction();
    s.form().changeTagAction();
    s.form().deleteTagAction();
    // None of the four actions may ask anything, change anything or register an undo step.
    EXPECT_TRUE(s.alerts.confirmations.empty());
    EXPECT_EQ(s.project(), before);
    EXPECT_FALSE(s.undo.canUndo());
}

TEST(PrefViewTest, UndoAfterTheEditorClosedStillRestoresAndTheWindowFollows)
{
    Session s;
    const Project before = s.project();
    s.view.choose(Popup::Interviews, 1);
    // Deletes the second interview; with no confirmation answer set, the fake's default reply is
    // what lets it proceed, as the titles count below shows.
    s.form().deleteInterAction();
    // saveAndExit closes the form once.
    s.editor->saveAndExit();
    EXPECT_EQ(s.view.closes, 1);
    // The editor is destroyed, so the undo step must not depend on it.
    s.editor.reset();
    // Four titles after the deletion: the empty entry plus three interviews.
    EXPECT_EQ(s.windowView.titles[ViewControllerView::Popup::Interviews].size(), 4);

    ASSERT_TRUE(s.undo.undo());
    EXPECT_EQ(s.project(), before);
    // After the undo, the window shows five titles again, through the session's window alone.
    EXPECT_EQ(s.windowView.titles[ViewControllerView::Popup::Interviews].size(), 5);
}

TEST(PrefViewTest, ProjectFields)
{
    // The editor's own action stores the three fields together; an empty phase is absent.
    {
        Session s;
        s.view.type(Field::Client, QStringLiteral("Beta"));
        s.view.type(Field::Phase, QString());
        // The phase field was emptied, so it is stored as absent; the client changes, and the
        // untouched project name keeps its value.
        s.form().createNewAction();
        EXPECT_EQ(s.project().client, QStringLiteral("Beta"));
        EXPECT_EQ(s.project().projectName, QStringLiteral("Study"));
        EXPECT_EQ(s.project().phase, std::nullopt);
        // Without a document window, a field committed alone stores them all the same way.
        s.form().setProjectFieldAction({});
        s.view.type(Field::Phase, QStringLiteral("P1"));
        s.form().projectFieldEdited(Field::Phase);
        EXPECT_EQ(s.project().phase, QStringLiteral("P1"));
    }
    // One field committed on its own goes through the document window's action for it, which
    // keeps an empty phase as empty.
    Session s;
    s.view.type(Field::ProjectName, QStringLiteral("Second study"));
    // The phase is typed but never committed, so it must stay absent after the project name is
    // committed.
    s.view.type(Field::Phase, QStringLiteral("not committed"));
    s.form().projectFieldEdited(Field::ProjectName);
    EXPECT_EQ(s.project().projectName, QStringLiteral("Second study"));
    EXPECT_EQ(s.project().phase, std::nullopt);
    s.view.type(Field::Phase, QString());
    s.form().projectFieldEdited(Field::Phase);
    // The window's phase action stores an empty string, not nullopt, unlike the editor's own path
    // above.
    EXPECT_EQ(s.project().phase, QString());
    s.window->changeProjectClient(QStringLiteral("Gamma"));
    EXPECT_EQ(s.project().client, QStringLiteral("Gamma"));
    // None of these project field edits registers an undo step.
    EXPECT_FALSE(s.undo.canUndo());
}

// Closing the editor names an untitled document after its project, unless the project has no
// name to give.
TEST(PrefViewTest, ClosingNamesAnUntitledDocumentAfterTheProject)
{
    // One row per naming case: the project's client, name and phase, the document's name before
    // closing, and the name expected after.
    struct Case {
        const char* name;
        QString client, projectName;
        std::optional<QString> phase;
        QString shown, expected;
    };
    // The expected name joins client, project name and a non-empty phase with underscores.
    // Numbered untitled names and the French untitled name also count as untitled.
    const Case cases[] = {
        {"client and name", QStringLiteral("Acme"), QStringLiteral("Study"), {}, QStringLiteral("Untitled"),
         QStringLiteral("Acme_Study")},
        {"with a phase", QStringLiteral("Acme"), QStringLiteral("Study"), QStringLiteral("P2"),
         QStringLiteral("Untitled 3"), QStringLiteral("Acme_Study_P2")},
        {"an empty phase is no phase", QStringLiteral("Acme"), QStringLiteral("Study"), QString(),
         QStringLiteral("Untitled 2"), QStringLiteral("Acme_Study")},
        {"an untitled name given while the application spoke French", QStringLiteral("Acme"), QStringLiteral("Study"),
         {}, QStringLiteral("Sans titre 2"), QStringLiteral("Acme_Study")},
        {"empty client and name keep the untitled name", {}, {}, {}, QStringLiteral("Untitled"),
         QStringLiteral("Untitled")},
        {"a document with a name keeps it", QStringLiteral("Acme"), QStringLiteral("Study"), {},
         QStringLiteral("Entretiens 2024"), QStringLiteral("Entretiens 2024")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project p = sample();
        p.client = c.client;
        p.projectName = c.projectName;
        p.phase = c.phase;
        Session s(p, c.shown);
        s.editor->saveAndExit();
        EXPECT_EQ(s.document.displayName(), c.expected);
        // Closing must also turn a stored empty phase into an absent one.
        if (c.phase && c.phase->isEmpty()) {
            EXPECT_EQ(s.project().phase, std::nullopt);
        }
    }
}

TEST(PrefViewTest, ClosingRefreshesTheWindowsFiltersAndHiddenTiles)
{
    // An empty project shows the window's new-file area, which closing the editor must hide.
    Session s(Project{});
    EXPECT_TRUE(s.windowView.newFileArea);
    // Interviews the window has not been told about (as a transcription adds them) show once
    // the editor closes.
    s.content().setProject(sample());

    // Bob's tile alone is shown.
    s.windowView.selected[ViewControllerView::Popup::Interviews] = QStringLiteral("Bob");
    // With the second interview selected, every tile but index 2, its only tile, is listed as
    // hidden.
    s.window->filterTiles();
    ASSERT_EQ(s.project().indexesToFilter, (QList<qint64>{0, 1, 3, 4}));

    // The project was replaced behind the form's back, so the form is refreshed before the edits.
    s.editor->documentView()->refreshEditor();
    s.view.choose(Popup::Interviews, 0);
    s.form().deleteInterAction(); // Anne and her three tiles
    // After the deletion, index 0 is the interview formerly second, and it is renamed here.
    s.view.choose(Popup::Interviews, 0);
    s.view.type(Field::InterviewName, QStringLiteral("Robert"));
    s.form().changeInterNameAction();
    s.editor->saveAndExit();

    EXPECT_FALSE(s.windowView.newFileArea);
    EXPECT_TRUE(s.windowView.filterBar);
    EXPECT_EQ(s.windowView.titles[ViewControllerView::Popup::Interviews],
              (QStringList{QString(), QStringLiteral("Robert"), QStringLiteral("Chloé"), QStringLiteral("Dan")}));
    // Bob is gone by that name, so nothing is filtered: no tile stays hidden by stale indexes.
    EXPECT_EQ(s.project().indexesToFilter, QList<qint64>{});
    // Two tiles remain once the first interview's three are deleted.
    EXPECT_EQ(s.windowView.countLabel, QStringLiteral("2"));
    EXPECT_FALSE(s.windowView.activity);
}

TEST(PrefViewTest, SpeakersAreRenamedAddedAndRemovedEachWithItsUndoStep)
{
    Project p = sample();
    // Tiles 0 and 4 use speaker 2, and tile 1 uses speaker 1, so renaming and removing speaker 2
    // has tiles to affect.
    p.tiles[0].speaker = 2;
    p.tiles[1].speaker = 1;
    p.tiles[4].speaker = 2;
    Session s(p);
    auto names = [&s] {
        QStringList out;
        for (const Speaker& speaker : s.project().interviews.at(0).speakerList())
            out << speaker.name;
        return out;
    };
    // The first interview stores no speaker list, so the form shows the default one.
    ASSERT_EQ(s.view.speakers, Interview::defaultSpeakers()) << "Anne's, shown with her details";

    // Renamed in place: trimmed, and the rows of its tiles are redrawn.
    s.windowView.calls.clear();
    // Index 1 in the list is speaker id 2.
    s.form().renameSpeakerAction(1, QStringLiteral(" Anne "));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Speaker 1"), QStringLiteral("Anne")}));
    EXPECT_EQ(s.view.speakers.at(1).name, QStringLiteral("Anne"));
    EXPECT_EQ(s.view.speaker, 1);
    // The window must redraw tiles 0 and 4, the ones whose speaker is 2; the joined calls are
    // printed on failure.
    EXPECT_TRUE(s.windowView.calls.contains(QStringLiteral("list 0,4 c7"))) << s.windowView.calls.join(u'|').toStdString();
    // A name cannot be emptied: the list shows the old one again, and nothing is recorded.
    s.form().renameSpeakerAction(1, QStringLiteral("  "));
    EXPECT_EQ(names().at(1), QStringLiteral("Anne"));
    EXPECT_EQ(s.view.speakers.at(1).name, QStringLiteral("Anne"));

    s.form().addSpeakerAction();
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Speaker 1"), QStringLiteral("Anne"), QStringLiteral("Speaker 3")}));
    // The added speaker becomes index 2 and is named from its position.
    EXPECT_EQ(s.view.speaker, 2) << "the newcomer is selected, ready to be named";

    // Removing asks; declined, nothing changes.
    s.view.selectSpeaker(1);
    s.alerts.answer = false;
    s.form().removeSpeakerAction();
    ASSERT_EQ(s.alerts.confirmations.size(), 1u);
    // The confirmation names the speaker being removed.
    EXPECT_EQ(s.alerts.confirmations.front().first, QStringLiteral("Remove the speaker “Anne”?"));
    EXPECT_EQ(names().size(), 3);
    s.alerts.answer = true;
    // The selection is set again before the accepted removal, since the declined run may have
    // moved it.
    s.view.selectSpeaker(1);
    s.form().removeSpeakerAction();
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Speaker 1"), QStringLiteral("Speaker 3")}));
    EXPECT_EQ(s.view.speakers.size(), 2);
    auto speakers = [&s] {
        QList<std::optional<qint64>> out;
        for (const Tile& t : s.project().tiles)
            out << t.speaker;
        return out;
    };
    using Ids = QList<std::optional<qint64>>;
    // Removing speaker 2 clears it from tiles 0 and 4, while tile 1 keeps speaker 1.
    EXPECT_EQ(speakers(), (Ids{std::nullopt, 1, std::nullopt, std::nullopt, std::nullopt})) << "cleared from its tiles";

    // Each step undone on its own, newest first.
    ASSERT_TRUE(s.undo.undo());
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Speaker 1"), QStringLiteral("Anne"), QStringLiteral("Speaker 3")}));
    EXPECT_EQ(speakers(), (Ids{2, 1, std::nullopt, std::nullopt, 2}));
    ASSERT_TRUE(s.undo.undo());
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Speaker 1"), QStringLiteral("Anne")}));
    ASSERT_TRUE(s.undo.undo());
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Speaker 1"), QStringLiteral("Speaker 2")}));
    // After the last undo the speaker list is unset again, not stored as the default one.
    EXPECT_FALSE(s.project().interviews.at(0).speakers.has_value()) << "saved as it was read";
    EXPECT_FALSE(s.undo.canUndo());
}

// In French the window logic says what the French interface says, the specified texts exactly;
// a text left in the wrong translation context would stay English here.
TEST(PrefViewTest, TheWindowLogicSpeaksFrench)
{
    // The French interface is loaded for the rest of this scope and dropped when the guard ends.
    const ScopedInterfaceLanguage french(InterfaceLanguage::French);
    ASSERT_TRUE(french.loaded);
    // The French texts put a no-break space before colons and inside guillemets.
    const QString nbsp(QChar(0x00A0));
    struct Case {
        const char* name;
        std::function<QString()> shown;
        QString expected;
    };
    const Case cases[] = {
        {"a taken interview name",
         [] {
             Session s;
             s.view.type(Field::InterviewName, QStringLiteral("Bob"));
             s.form().changeInterNameAction();
             return s.alerts.joined().join(u'/');
         },
         QStringLiteral("Attention|Nom d'interview déjà existant…|OK")},
        {"no match", [] { return searchCountText(true, {}, {}); }, QStringLiteral("Aucun résultat")},
        {"one match", [] { return searchCountText(true, {4}, {}); }, QStringLiteral("1 résultat")},
        {"several matches", [] { return searchCountText(true, {1, 4, 9}, {}); }, QStringLiteral("3 résultats")},
        {"the selection among the matches", [] { return searchCountText(true, {1, 4, 9}, {4}); },
         QStringLiteral("2 sur 3")},
        {"an undo that changed hidden tiles",
         [] {
             HiddenReplayReport report;
             report.begin(false, {});
             // Two changed hidden tiles give a count of 2 in the report.
             report.changed(3);
             report.changed(5);
             return report.take();
         },
         QStringLiteral("Annuler") + nbsp + QStringLiteral(": modifications de 2 segments masqués")},
        {"the pending interview's bar", [] { return PendingInterview::barText(QStringLiteral("Anne")); },
         QStringLiteral("Anne n’a pas encore de transcription")},
        {"a damaged recording", [] { return PlayerController::cannotPlayMessage(QStringLiteral("Anne")); },
         QStringLiteral("Impossible de lire «\u00A0Anne\u00A0»") + nbsp + QStringLiteral(": l’enregistrement est endommagé")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case's text is compared exactly, spaces and typographic apostrophes included.
        EXPECT_EQ(c.shown(), c.expected);
    }
}

} // namespace
} // namespace quorvel
