#include "document/ContentFixtures.h"
#include "platform/UndoManager.h"
#include "ui/CommandsCellDelegate.h"
#include "ui/QtClipboard.h"
#include "ui/SymbolIcons.h"
#include "ui/TagField.h"
#include "ui/TileTableRoles.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStandardItemModel>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace quorvel;

namespace {

// Pixels that the drawing covered, and whether any of them is yellow.
struct Ink {
    int covered = 0;
    bool yellow = false;
};

Ink inkOf(const QIcon& icon, int size)
{
    const QImage image = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 128) {
                ++ink.covered;
                ink.yellow = ink.yellow || (c.red() > 180 && c.green() > 130 && c.blue() < 80);
            }
        }
    }
    return ink;
}

} // namespace

TEST(SymbolIcons, EveryNameIsDrawnByTheBundledIconsWithoutADesktopTheme)
{
    const QString savedTheme = QIcon::themeName();
    QIcon::setThemeName(QStringLiteral("quorvel-no-such-theme"));
    const QStringList names = symbolNames();
    ASSERT_GE(names.size(), 24); // every symbol the windows use, redo included
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QIcon icon = symbolIcon(name);
        ASSERT_FALSE(icon.isNull());
        // Actually rendered: the resource is linked in and the SVG engine is there.
        for (int size : {16, 24}) {
            const Ink ink = inkOf(icon, size);
            EXPECT_GT(ink.covered, size) << "size " << size;
            EXPECT_EQ(ink.yellow, name == QStringLiteral("star.fill"));
        }
        EXPECT_FALSE(bundledSymbolIcon(name).isNull());
    }
    EXPECT_TRUE(symbolIcon(QStringLiteral("no.such.symbol")).isNull());
    EXPECT_TRUE(symbolThemeName(QStringLiteral("checkmark.circle")).isEmpty());
    EXPECT_EQ(symbolThemeName(QStringLiteral("trash")), QStringLiteral("edit-delete"));
    QIcon::setThemeName(savedTheme);
}


namespace {

// Keys go where the keyboard would send them: to the focus widget, or to the popup of a
// completer when one is open.
void pressKey(QWidget* target, int key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

void typeText(QWidget* target, const QString& text)
{
    for (QChar c : text) {
        const int key = c == u',' ? int(Qt::Key_Comma) : c.isLetter() ? int(Qt::Key_A) + (c.toUpper().unicode() - 'A') : int(c.unicode());
        pressKey(target, key, QString(c));
    }
}

void click(QWidget* target, QPoint pos, QEvent::Type type = QEvent::MouseButtonPress)
{
    const QPointF local(pos);
    const QPointF global(target->mapToGlobal(pos));
    if (type == QEvent::MouseButtonPress) {
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    } else {
        QMouseEvent event(type, local, global, Qt::LeftButton, type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
}

// What a TagField said, while this lives (the field may outlive it and still speak as its window
// goes away).
struct FieldSignals {
    explicit FieldSignals(TagField* field)
    {
        QObject::connect(field, &TagField::tagsEdited, &context, [this](const QStringList& t) { edits.append(t); });
        QObject::connect(field, &TagField::tagsConfirmed, &context, [this] { ++confirmed; });
        QObject::connect(field, &TagField::editingFinished, &context, [this] { ++finished; });
        QObject::connect(field, &TagField::editingAbandoned, &context, [this] { ++abandoned; });
    }
    QObject context;
    QStringList lastEdit() const { return edits.isEmpty() ? QStringList{QStringLiteral("<none>")} : edits.last(); }
    QList<QStringList> edits;
    int confirmed = 0;
    int finished = 0;
    int abandoned = 0;
};

} // namespace

TEST(TagField, ReturnCommaBackspaceAndTheCrossEditTheChipsAndSayWhenEditingEnds)
{
    TagField field;
    field.resize(300, 60);
    field.show();
    FieldSignals said(&field);

    field.setTags({QStringLiteral("alpha")});
    EXPECT_EQ(said.edits.size(), 0) << "setting the tags is not a user edit";
    EXPECT_FALSE(field.isModified());

    QLineEdit* edit = field.lineEdit();
    typeText(edit, QStringLiteral("beta"));
    EXPECT_EQ(said.edits.size(), 0) << "typing alone is not a tag yet";
    pressKey(edit, Qt::Key_Return);
    EXPECT_EQ(field.tags(), (QStringList{QStringLiteral("alpha"), QStringLiteral("beta")}));
    EXPECT_EQ(said.lastEdit(), field.tags());
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_EQ(said.confirmed, 1);
    EXPECT_EQ(said.finished, 0) << "the field stays open for the next tag";
    EXPECT_FALSE(field.isModified()) << "Return confirms the list";

    // A comma ends a tag as well; what follows it stays typed. A tag may come twice.
    typeText(edit, QStringLiteral(" alpha ,gam"));
    EXPECT_EQ(field.tags(), (QStringList{QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("alpha")}));
    EXPECT_EQ(edit->text(), QStringLiteral("gam"));
    EXPECT_TRUE(field.isModified());

    // Backspace deletes typed text first, and a chip only from an empty edit.
    for (int i = 0; i < 3; ++i)
        pressKey(edit, Qt::Key_Backspace);
    EXPECT_EQ(field.tags().size(), 3);
    pressKey(edit, Qt::Key_Backspace);
    EXPECT_EQ(field.tags(), (QStringList{QStringLiteral("alpha"), QStringLiteral("beta")}));

    // The cross of the first chip.
    click(&field, field.closeButtonRect(0).center());
    EXPECT_EQ(field.tags(), (QStringList{QStringLiteral("beta")}));
    EXPECT_EQ(said.lastEdit(), field.tags());

    // An empty Return leaves, storing what the cross and Backspace changed.
    pressKey(edit, Qt::Key_Return);
    EXPECT_EQ(said.finished, 1);
    EXPECT_EQ(said.confirmed, 1);
    EXPECT_FALSE(field.isModified());

    // Escape leaves without them.
    pressKey(edit, Qt::Key_Backspace);
    pressKey(edit, Qt::Key_Escape);
    EXPECT_EQ(said.abandoned, 1);
    EXPECT_EQ(said.finished, 1);
}

TEST(TagField, FocusLeavingCommitsOnlyAChangeAndTakesTheTypedText)
{
    QWidget window;
    auto* field = new TagField(&window);
    auto* other = new QLineEdit(&window);
    field->setGeometry(0, 0, 300, 40);
    other->setGeometry(0, 50, 300, 30);
    window.show();
    QApplication::setActiveWindow(&window);
    FieldSignals said(field);

    field->setTags({QStringLiteral("a")});
    field->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(field->lineEdit()->hasFocus());
    other->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(said.finished, 0);
    EXPECT_EQ(said.abandoned, 1) << "nothing changed: nothing to store";

    field->setFocus();
    typeText(field->lineEdit(), QStringLiteral("half"));
    other->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(field->tags(), (QStringList{QStringLiteral("a"), QStringLiteral("half")}));
    EXPECT_EQ(said.finished, 1);
    EXPECT_EQ(said.abandoned, 1);
}

TEST(TagField, TheCompleterOffersWhatTheFunctionFindsWithoutItsEmptyEntry)
{
    QWidget window;
    auto* field = new TagField(&window);
    field->setGeometry(0, 0, 300, 40);
    window.show();
    QApplication::setActiveWindow(&window);
    field->setFocus();
    QStringList asked;
    field->setCompletions([&](const QString& s) {
        asked.append(s);
        QStringList result{QString()};
        for (const QString& t : {QStringLiteral("Abc"), QStringLiteral("xaby"), QStringLiteral("zzz")})
            if (t.toLower().contains(s.toLower()))
                result.append(t);
        return result;
    });

    typeText(field->lineEdit(), QStringLiteral("ab"));
    EXPECT_EQ(asked.last(), QStringLiteral("ab"));
    QAbstractItemModel* offered = field->completer()->completionModel();
    ASSERT_EQ(offered->rowCount(), 2);
    EXPECT_EQ(offered->index(0, 0).data().toString(), QStringLiteral("Abc"));
    EXPECT_EQ(offered->index(1, 0).data().toString(), QStringLiteral("xaby"));
    EXPECT_TRUE(field->completer()->popup()->isVisible());

    // The best offer is highlighted: Return takes it, not the typed text, and the field stays
    // open for the next tag.
    FieldSignals said(field);
    QAbstractItemView* popup = field->completer()->popup();
    EXPECT_EQ(popup->currentIndex().data().toString(), QStringLiteral("Abc"));
    pressKey(popup, Qt::Key_Return);
    EXPECT_EQ(field->tags(), QStringList{QStringLiteral("Abc")});
    EXPECT_TRUE(field->lineEdit()->text().isEmpty());
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(said.edits.size(), 1);
    EXPECT_EQ(said.confirmed, 1);
    EXPECT_EQ(said.finished, 0);

    // Down moves in the list and Tab takes the highlighted offer too.
    typeText(field->lineEdit(), QStringLiteral("ab"));
    ASSERT_TRUE(popup->isVisible());
    pressKey(popup, Qt::Key_Down);
    pressKey(popup, Qt::Key_Tab);
    EXPECT_EQ(field->tags(), (QStringList{QStringLiteral("Abc"), QStringLiteral("xaby")}));
    EXPECT_EQ(said.confirmed, 2);

    // A new tag only with nothing highlighted: Up past the first offer, or Escape closing the list.
    typeText(field->lineEdit(), QStringLiteral("ab"));
    ASSERT_TRUE(popup->isVisible());
    pressKey(popup, Qt::Key_Up);
    EXPECT_FALSE(popup->currentIndex().isValid());
    pressKey(popup, Qt::Key_Return);
    typeText(field->lineEdit(), QStringLiteral("xab"));
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->currentIndex().data().toString(), QStringLiteral("xaby")) << "the one that begins so";
    pressKey(popup, Qt::Key_Escape);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(said.abandoned, 0) << "Escape closed the list only";
    pressKey(field->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(field->tags(), (QStringList{QStringLiteral("Abc"), QStringLiteral("xaby"), QStringLiteral("ab"),
                                          QStringLiteral("xab")}));
    EXPECT_EQ(said.confirmed, 4);
    // The empty Return leaves.
    pressKey(field->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(said.finished, 0) << "nothing left to store";
    EXPECT_EQ(said.abandoned, 1);
    field->setFocus();

    typeText(field->lineEdit(), QStringLiteral("q"));
    EXPECT_EQ(field->completer()->completionModel()->rowCount(), 0);
    EXPECT_FALSE(field->completer()->popup()->isVisible());
}

TEST(TagField, PaintedChipsWrapAndTheirCrossesAreFound)
{
    const QFont font;
    const QStringList tags{QStringLiteral("first tag"), QStringLiteral("second"), QStringLiteral("third one")};
    const int oneLine = TagField::chipsSizeHint(1000, {}, font).height();
    EXPECT_GT(oneLine, 0) << "an empty list keeps a line to click in";
    EXPECT_EQ(TagField::chipsSizeHint(1000, tags, font).height(), oneLine);
    EXPECT_GT(TagField::chipsSizeHint(80, tags, font).height(), 2 * oneLine) << "one chip a line";

    QImage image(400, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    const QRect area(0, 0, 400, 40);
    TagField::paintChips(&painter, area, tags, QApplication::palette());
    painter.end();

    std::optional<int> found;
    for (int x = 0; x < 400 && !found; ++x)
        found = TagField::closeButtonAt(area, tags, font, QPoint(x, oneLine / 2));
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, 0) << "the first cross from the left is the first chip's";
    EXPECT_FALSE(TagField::closeButtonAt(area, tags, font, QPoint(2, oneLine / 2)));
    EXPECT_NE(image.pixel(3, oneLine / 2), qRgb(255, 255, 255)) << "the first chip is drawn at the left";
    EXPECT_EQ(image.pixel(399, 1), qRgb(255, 255, 255));
}

// ---------------------------------------------------------------------------------------------
// The commands cell in a real view over a real Content.

namespace {

using test::interview;
using test::tile;
using Segment = TableCellCommands::Segment;

// A one-column model kept in step with the Content the simple way: rebuilt on every change, with
// the roles the document window's model provides.
struct CommandsModel final : ContentDelegate {
    explicit CommandsModel(Content& content) : content(content) { rebuild(); }
    void rebuild()
    {
        model.clear();
        const QList<Tile>& tiles = content.project()->tiles;
        for (qsizetype row = 0; row < tiles.size(); ++row) {
            auto* item = new QStandardItem;
            item->setData(qint64(row), TileRowRole);
            item->setData(QStringLiteral("Anne"), BoxTitleRole);
            item->setData(row >= 1 && !disabledMerges.contains(row), MergeEnabledRole);
            model.appendRow(item);
        }
    }
    void tilesRemoved(const QList<qint64>&, bool, bool) override { rebuild(); }
    void tilesInserted(const QList<qint64>&) override { rebuild(); }
    // Rows that stay keep their items, so an open editor stays open as in the window.
    void tilesUpdated(const QList<qint64>& rows) override
    {
        for (qint64 row : rows)
            Q_EMIT model.dataChanged(model.index(int(row), 0), model.index(int(row), 0));
    }
    void lastTagPosted(const QString& tag) override { postedTags.append(tag); }

    Content& content;
    QStandardItemModel model;
    QList<qint64> disabledMerges;
    QStringList postedTags;
};

Project fourTiles()
{
    Project p;
    p.interviews = {interview(1, QStringLiteral("Anne"))};
    for (int i = 0; i < 4; ++i)
        p.tiles.append(tile(1, 100 * i, 100 * i + 90, QStringLiteral("tile %1").arg(i)));
    p.tiles[1].tags = {QStringLiteral("alpha")};
    p.tiles[2].tags = {QStringLiteral("Alphabet"), QStringLiteral("beta")};
    p.lastID = 1;
    return p;
}

struct Table {
    Table()
        : content(fourTiles())
    {
        content.setDefaults(prefs);
        content.setUndoManager(&undo);
        Clipboard::install(&clipboard);
        model = std::make_shared<CommandsModel>(content);
        content.delegates().add(model);
        delegate.setContent(&content);
        view.setItemDelegate(&delegate);
        view.setModel(&model->model);
        view.setHeaderHidden(true);
        view.setRootIsDecorated(false);
        view.resize(420, 700);
        view.show();
        QApplication::setActiveWindow(&view);
    }
    ~Table() { Clipboard::install(nullptr); }

    const Tile& tileAt(qint64 row) const { return content.project()->tiles.at(row); }
    qsizetype tileCount() const { return content.project()->tiles.size(); }
    QModelIndex index(int row) const { return model->model.index(row, 0); }
    CommandsCellDelegate::CellLayout layout(int row) const
    {
        return CommandsCellDelegate::cellLayout(view.visualRect(index(row)), view.font(), tileAt(row).tags);
    }
    void clickSegment(int row, Segment segment) { click(view.viewport(), layout(row).segments[segment].center()); }
    TagField* openEditor(int row)
    {
        // The offscreen platform leaves no window active once a completion popup has closed.
        QApplication::setActiveWindow(&view);
        const QRect chips = layout(row).chips;
        // Right of the chips, where no cross is.
        click(view.viewport(), QPoint(chips.right() - 3, chips.center().y()));
        QApplication::processEvents();
        // A closed editor may linger until its deferred deletion.
        for (TagField* field : view.findChildren<TagField*>()) {
            if (field->isVisible())
                return field;
        }
        return nullptr;
    }

    test::MemoryPreferences prefs;
    test::FakeAlerts alerts;
    QtClipboard clipboard;
    UndoManager undo;
    Content content;
    std::shared_ptr<CommandsModel> model;
    CommandsCellDelegate delegate;
    QTreeView view;
};

} // namespace

TEST(CommandsCell, TheSegmentsStarCopyDeleteAndAddOnTheirOwnRow)
{
    Table t;
    EXPECT_EQ(t.delegate.segmentSymbols(1),
              (QStringList{QStringLiteral("star"), QStringLiteral("doc.on.doc"), QStringLiteral("trash"),
                           QStringLiteral("plus"), QStringLiteral("arrow.up.to.line")}));

    t.clickSegment(1, Segment::Star);
    EXPECT_TRUE(t.tileAt(1).starred);
    EXPECT_FALSE(t.tileAt(0).starred);
    EXPECT_EQ(t.delegate.segmentSymbols(1).at(0), QStringLiteral("star.fill"));
    t.clickSegment(1, Segment::Star);
    EXPECT_FALSE(t.tileAt(1).starred);
    EXPECT_EQ(t.delegate.segmentSymbols(1).at(0), QStringLiteral("star"));

    t.clickSegment(2, Segment::Copy);
    // The quotation, through the desktop clipboard.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("\"Tile 2\"\nAnne"));
    EXPECT_TRUE(t.tileAt(2).isDone());
    EXPECT_EQ(t.delegate.segmentSymbols(2).at(1), QStringLiteral("checkmark"));
    t.clickSegment(2, Segment::Copy);
    EXPECT_FALSE(t.tileAt(2).isDone());
    EXPECT_EQ(t.delegate.segmentSymbols(2).at(1), QStringLiteral("doc.on.doc"));

    t.clickSegment(1, Segment::Delete);
    ASSERT_EQ(t.tileCount(), 3);
    EXPECT_EQ(t.tileAt(1).text, QStringLiteral("tile 2"));

    t.clickSegment(0, Segment::Add);
    ASSERT_EQ(t.tileCount(), 4);
    EXPECT_EQ(t.tileAt(0).text, QStringLiteral("tile 0"));
    EXPECT_TRUE(t.tileAt(1).text.isEmpty());
    EXPECT_EQ(t.tileAt(2).text, QStringLiteral("tile 2"));

    // Every change went through the undo manager.
    EXPECT_TRUE(t.undo.canUndo());
    t.undo.undo();
    EXPECT_EQ(t.tileCount(), 3);
}

TEST(CommandsCell, MergeWaitsForThePendingEditAndADisabledMergeDoesNothing)
{
    Table t;
    t.model->disabledMerges = {2};
    t.model->rebuild();
    QStringList order;
    t.delegate.setCommitPendingEdit([&] {
        order.append(QStringLiteral("commit"));
        // The window's text field would write its edit here.
        t.content.updateText(3, QStringLiteral("edited"));
    });

    t.clickSegment(2, Segment::Merge);
    t.clickSegment(0, Segment::Merge);
    QApplication::processEvents();
    EXPECT_TRUE(order.isEmpty());
    EXPECT_EQ(t.tileCount(), 4);

    t.clickSegment(3, Segment::Merge);
    EXPECT_EQ(t.tileCount(), 4) << "the merge waits one turn of the event loop";
    QApplication::processEvents();
    EXPECT_EQ(order, QStringList{QStringLiteral("commit")});
    ASSERT_EQ(t.tileCount(), 3);
    EXPECT_TRUE(t.tileAt(2).text.contains(QStringLiteral("tile 2")));
    EXPECT_TRUE(t.tileAt(2).text.contains(QStringLiteral("edited"))) << t.tileAt(2).text.toStdString();
}

TEST(CommandsCell, TheTagEditorStoresTheTagsAndPostsTheLastOne)
{
    Table t;

    TagField* editor = t.openEditor(0);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->tags().isEmpty());
    typeText(editor->lineEdit(), QStringLiteral("AL"));
    // The project's tags that contain "al" in any case, in their sorted order.
    QAbstractItemModel* offered = editor->completer()->completionModel();
    ASSERT_EQ(offered->rowCount(), 2);
    EXPECT_EQ(offered->index(0, 0).data().toString(), QStringLiteral("Alphabet"));
    EXPECT_EQ(offered->index(1, 0).data().toString(), QStringLiteral("alpha"));
    // Return takes the highlighted offer and stores it; the field stays open for a new tag.
    ASSERT_TRUE(editor->completer()->popup()->isVisible());
    pressKey(editor->completer()->popup(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(t.tileAt(0).tags, QStringList{QStringLiteral("Alphabet")});
    ASSERT_TRUE(editor->isVisible());
    typeText(editor->lineEdit(), QStringLiteral("gamma"));
    EXPECT_FALSE(editor->completer()->popup()->isVisible()) << "no tag contains gamma";
    pressKey(editor->lineEdit(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(t.tileAt(0).tags, (QStringList{QStringLiteral("Alphabet"), QStringLiteral("gamma")}));
    EXPECT_EQ(t.model->postedTags, (QStringList{QStringLiteral("Alphabet"), QStringLiteral("gamma")}));
    EXPECT_EQ(t.undo.undoCount(), 2u) << "one step per tag";

    // Removing every chip stores an empty list and posts nothing.
    editor = t.openEditor(1);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->tags(), QStringList{QStringLiteral("alpha")});
    pressKey(editor->lineEdit(), Qt::Key_Backspace);
    pressKey(editor->lineEdit(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(t.tileAt(1).tags.isEmpty());
    EXPECT_EQ(t.model->postedTags.size(), 2);

    // Leaving the field stores what was typed; Escape forgets the changes.
    editor = t.openEditor(3);
    ASSERT_NE(editor, nullptr);
    typeText(editor->lineEdit(), QStringLiteral("zz"));
    t.view.setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(t.tileAt(3).tags, QStringList{QStringLiteral("zz")});
    EXPECT_EQ(t.model->postedTags.last(), QStringLiteral("zz"));
    editor = t.openEditor(3);
    ASSERT_NE(editor, nullptr);
    const QPointer<TagField> closing = editor;
    pressKey(editor->lineEdit(), Qt::Key_Backspace);
    pressKey(editor->lineEdit(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(!closing || !closing->isVisible());
    EXPECT_EQ(t.tileAt(3).tags, QStringList{QStringLiteral("zz")});

    // The cross of a painted chip removes that tag at once.
    const CommandsCellDelegate::CellLayout cell = t.layout(2);
    std::optional<int> first;
    QPoint cross;
    for (int x = cell.chips.left(); x <= cell.chips.right() && !first; ++x) {
        cross = QPoint(x, cell.chips.top() + cell.chips.height() / 2);
        first = TagField::closeButtonAt(cell.chips, t.tileAt(2).tags, t.view.font(), cross);
    }
    ASSERT_TRUE(first);
    click(t.view.viewport(), cross);
    EXPECT_EQ(t.tileAt(2).tags, QStringList{QStringLiteral("beta")});
    // Each store posted once.
    EXPECT_EQ(t.model->postedTags, (QStringList{QStringLiteral("Alphabet"), QStringLiteral("gamma"), QStringLiteral("zz"),
                                         QStringLiteral("beta")}));
}
