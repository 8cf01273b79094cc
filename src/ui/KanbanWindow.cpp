#include "ui/KanbanWindow.h"

#include "document/Content.h"
#include "ui/KanbanColumnModel.h"
#include "ui/KanbanColumnTable.h"
#include "ui/KanbanColumnWidget.h"
#include "ui/KanbanTileModel.h"
#include "ui/PlayerControls.h"
#include "ui/SymbolIcons.h"
#include "ui/TagField.h"
#include "ui/TextCellDelegate.h"
#include "workspace/KanbanCollectionItem.h"
#include "workspace/KanbanViewController.h"
#include "workspace/PlayerController.h"

#include <QAction>
#include <QDataStream>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QScrollArea>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace quorvel {

namespace {

constexpr int columnWidth = 300;

} // namespace

KanbanWindow::KanbanWindow(std::shared_ptr<Content> content, QWidget* parent)
    : QWidget(parent, Qt::Window), m_content(std::move(content))
{
    setObjectName(QStringLiteral("kanbanWindow"));
    setWindowTitle(tr("Board"));
    m_tiles = new KanbanTileModel(*m_content, this);
    m_tiles->reload();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setChildrenCollapsible(false);
    layout->addWidget(splitter);

    m_scroll = new QScrollArea(splitter);
    m_scroll->setObjectName(QStringLiteral("collectionView"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_columnsHost = new QWidget(m_scroll);
    auto* row = new QHBoxLayout(m_columnsHost);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(8);
    row->addStretch(1);
    m_scroll->setWidget(m_columnsHost);
    splitter->addWidget(m_scroll);
    splitter->addWidget(buildDetailArea());
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);

    m_starAction = new QAction(tr("Star or Unstar the Tile"), this);
    // The document window's Star key.
    m_starAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    connect(m_starAction, &QAction::triggered, this, [this] { m_controller->changeStar(); });
    addAction(m_starAction);
    // Copying a card, as a double click does; only from the columns, where Ctrl+C copies
    // nothing else (the text fields keep theirs).
    m_copyAction = new QAction(tr("Copy the Tile"), this);
    m_copyAction->setShortcut(QKeySequence::Copy);
    m_copyAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(m_copyAction, &QAction::triggered, this, [this] {
        for (KanbanColumnWidget* column : m_columns) {
            if (column->selectedRow() >= 0) {
                if (auto logic = column->logic())
                    logic->tableViewDoubleAction();
                return;
            }
        }
    });
    m_scroll->addAction(m_copyAction);
    auto* close = new QAction(tr("Close the Board"), this);
    close->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);

    m_controller = std::make_shared<KanbanViewController>(*this);
    m_controller->setContent(m_content.get());
    m_controller->viewDidLoad();
    m_playerControls->connectTo(m_controller->player().shared_from_this());
    addPlayerActions();
    const auto& logic = m_controller->columns();
    for (std::size_t i = 0; i < logic.size() && i < m_columns.size(); ++i)
        m_columns[i]->bind(logic[i]);

    resize(1200, 760);
}

KanbanWindow::~KanbanWindow()
{
    m_notes->removeEventFilter(this);
    // The columns' logic goes first (it holds on to their views), then the views.
    m_controller.reset();
    removeColumns();
}

QWidget* KanbanWindow::buildDetailArea()
{
    auto* detail = new QWidget(this);
    detail->setObjectName(QStringLiteral("detailArea"));
    auto* grid = new QGridLayout(detail);
    grid->setContentsMargins(12, 8, 12, 10);
    grid->setHorizontalSpacing(10);

    auto* top = new QHBoxLayout;
    m_starButton = new QToolButton(detail);
    m_starButton->setObjectName(QStringLiteral("starBtn"));
    m_starButton->setAutoRaise(true);
    m_starButton->setIconSize(QSize(22, 22));
    connect(m_starButton, &QToolButton::clicked, this, [this] { m_controller->changeStar(); });
    top->addWidget(m_starButton);
    m_interviewLabel = new QLabel(detail);
    m_interviewLabel->setObjectName(QStringLiteral("interviewLabel"));
    QFont bold = m_interviewLabel->font();
    bold.setBold(true);
    m_interviewLabel->setFont(bold);
    top->addWidget(m_interviewLabel, 1);
    // The interview label says where the player is: the bar's own label would repeat it.
    m_playerControls = new PlayerControls(detail);
    m_playerControls->label()->hide();
    m_playerControls->playButton()->setToolTip(tr("Play or pause (F5)"));
    top->addWidget(m_playerControls, 2);
    grid->addLayout(top, 0, 0, 1, 4);

    auto* notesLabel = new QLabel(tr("Notes"), detail);
    m_notes = new GrowingTextEdit(detail);
    m_notes->setObjectName(QStringLiteral("notesLabel"));
    m_notes->setFrameShape(QFrame::StyledPanel);
    m_notes->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_notes->setPlaceholderText(tr("Notes on this tile"));
    m_notes->setFixedHeight(m_notes->fontMetrics().lineSpacing() * 4 + 12);
    m_notes->installEventFilter(this);
    notesLabel->setBuddy(m_notes);
    connect(m_notes, &GrowingTextEdit::commitRequested, this, [this] { commitNotes(); });
    connect(m_notes, &GrowingTextEdit::cancelRequested, this, [this] { m_notes->setPlainText(m_shownNotes); });
    grid->addWidget(notesLabel, 1, 0, Qt::AlignTop);
    grid->addWidget(m_notes, 1, 1);

    auto* tagsLabel = new QLabel(tr("Tags"), detail);
    m_tagField = new TagField(detail);
    m_tagField->setObjectName(QStringLiteral("tagsToken"));
    tagsLabel->setBuddy(m_tagField);
    m_tagField->setCompletions([this](const QString& substring) { return m_controller->completions(substring); });
    // A tag added with Return is stored at once; so is the list when the field is left.
    for (auto done : {&TagField::tagsConfirmed, &TagField::editingFinished})
        connect(m_tagField, done, this, [this] { m_controller->changeTag(m_tagField->tags()); });
    connect(m_tagField, &TagField::editingAbandoned, this, [this] { m_tagField->setTags(m_shownTags); });
    grid->addWidget(tagsLabel, 1, 2, Qt::AlignTop);
    grid->addWidget(m_tagField, 1, 3, Qt::AlignTop);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(3, 2);
    return detail;
}

void KanbanWindow::addPlayerActions()
{
    // The document window's Playback keys, for the board's own controls; only while they show,
    // so a tile without audio does not play the previous one unseen.
    auto add = [this](const QString& text, QKeySequence key, auto action) {
        auto* a = new QAction(text, this);
        a->setShortcut(key);
        connect(a, &QAction::triggered, this, [this, action] {
            if (!m_playerControls->isHidden())
                action(m_controller->player());
        });
        addAction(a);
        return a;
    };
    m_playPause = add(tr("Play or Pause"), QKeySequence(Qt::Key_F5), [](PlayerController& p) { p.togglePlay(); });
    add(tr("Skip Back"), QKeySequence(Qt::Key_F6), [](PlayerController& p) { p.backOrForward(0); });
    add(tr("Skip Forward"), QKeySequence(Qt::Key_F7), [](PlayerController& p) { p.backOrForward(1); });
}

void KanbanWindow::addDocumentActions(const QList<QAction*>& actions)
{
    for (QAction* action : actions) {
        if (action)
            addAction(action);
    }
}

bool KanbanWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_notes && event->type() == QEvent::FocusOut)
        commitNotes();
    return QWidget::eventFilter(watched, event);
}

void KanbanWindow::commitNotes()
{
    const QString text = m_notes->toPlainText();
    if (m_controller && text != m_shownNotes)
        m_controller->changeNotes(text);
}

// ---- Columns

QList<KanbanColumnWidget*> KanbanWindow::columns() const { return {m_columns.cbegin(), m_columns.cend()}; }

KanbanColumnWidget* KanbanWindow::columnOfTag(const QString& tag) const
{
    for (KanbanColumnWidget* column : m_columns) {
        auto logic = column->logic();
        if (logic && logic->tag() == tag)
            return column;
    }
    return nullptr;
}

void KanbanWindow::removeColumns()
{
    for (KanbanColumnWidget* column : m_columns)
        delete column;
    m_columns.clear();
}

KanbanColumnView& KanbanWindow::addColumn()
{
    auto* column = new KanbanColumnWidget(*m_tiles, m_columnsHost);
    column->setFixedWidth(columnWidth);
    auto* row = static_cast<QHBoxLayout*>(m_columnsHost->layout());
    row->insertWidget(row->count() - 1, column); // before the closing stretch
    connectDrops(column);
    m_columns.push_back(column);
    return *column;
}

QMimeData* KanbanWindow::dragPayload(qint64 row, const QString& tag) const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Which document the card comes from: another board's card is not this project's tile.
    out << quint64(quintptr(m_content.get())) << row << tag;
    auto* payload = new QMimeData;
    payload->setData(KanbanColumnModel::tileMimeType(), bytes);
    if (const std::optional<KanbanCell> cell = KanbanCollectionItem::cellOf(*m_content, row))
        payload->setText(cell->text);
    return payload;
}

std::optional<std::pair<qint64, QString>> KanbanWindow::decodePayload(const QMimeData* payload) const
{
    if (!payload)
        return std::nullopt;
    QDataStream in(payload->data(KanbanColumnModel::tileMimeType()));
    quint64 token = 0;
    qint64 row = -1;
    QString tag;
    in >> token >> row >> tag;
    if (in.status() != QDataStream::Ok || token != quint64(quintptr(m_content.get())))
        return std::nullopt;
    return std::pair{row, tag};
}

void KanbanWindow::connectDrops(KanbanColumnWidget* column)
{
    column->cards()->setMimeEncoder([this, column](qint64 row) -> QMimeData* {
        auto logic = column->logic();
        return logic ? dragPayload(row, logic->tag().value_or(QString())) : nullptr;
    });
    column->table()->setDropHandlers(
        [this, column](const QMimeData* payload) {
            const auto source = decodePayload(payload);
            auto logic = column->logic();
            return source && logic && m_controller->canMoveTile(source->second, logic->tag().value_or(QString()));
        },
        [this, column](const QMimeData* payload, bool keepSource) {
            const auto source = decodePayload(payload);
            auto logic = column->logic();
            if (!source || !logic)
                return;
            const QString target = logic->tag().value_or(QString());
            if (!m_controller->moveTile(source->first, source->second, target, keepSource))
                return;
            // The card stays picked where it landed.
            column->selectRow(source->first);
            logic->tableViewAction();
        });
}

// ---- Detail area

void KanbanWindow::setInterviewLabel(const QString& text) { m_interviewLabel->setText(text); }

void KanbanWindow::setNotes(const QString& notes)
{
    m_shownNotes = notes;
    if (m_notes->toPlainText() != notes)
        m_notes->setPlainText(notes);
}

void KanbanWindow::setStarSymbol(const QString& symbolName)
{
    m_starSymbol = symbolName;
    m_starButton->setIcon(symbolIcon(symbolName));
    m_starButton->setToolTip(symbolName == QStringLiteral("star.fill") ? tr("Unstar (Ctrl+B)") : tr("Star (Ctrl+B)"));
}

void KanbanWindow::setTags(const QStringList& tags)
{
    m_shownTags = tags;
    m_tagField->setTags(tags);
}

PlayerView& KanbanWindow::playerView() { return *m_playerControls; }

void KanbanWindow::setTileControlsEnabled(bool enabled)
{
    m_starButton->setEnabled(enabled);
    m_starAction->setEnabled(enabled);
    m_notes->setEnabled(enabled);
    m_tagField->setEnabled(enabled);
}

} // namespace quorvel
