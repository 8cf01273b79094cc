#include "ui/WorkspaceWindow.h"
#include "ui/WindowMemory.h"

#include "document/Content.h"
#include "document/Document.h"
#include "platform/Alerts.h"
#include "platform/Clipboard.h"
#include "platform/Log.h"
#include "platform/UndoManager.h"
#include "ui/CommandsCellDelegate.h"
#include "ui/ExportDialog.h"
#include "ui/FilterBar.h"
#include "ui/KanbanWindow.h"
#include "ui/KeyBindings.h"
#include "ui/NewFileArea.h"
#include "ui/OverlayPanel.h"
#include "ui/PendingInterviewBar.h"
#include "ui/PlaybackMenu.h"
#include "ui/PlayerControls.h"
#include "ui/ProjectEditorDialog.h"
#include "ui/SettingsWindow.h"
#include "ui/SpeakerMenu.h"
#include "ui/SymbolIcons.h"
#include "ui/TextCellDelegate.h"
#include "ui/TileActions.h"
#include "ui/TileTableModel.h"
#include "ui/TranscribeDialog.h"
#include "ui/TranscriptionProgress.h"
#include "workspace/PlayerController.h"
#include "workspace/ViewController.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>

namespace quorvel {

namespace {

constexpr int progressSteps = 1000;
constexpr int commandsColumnWidth = 300;

} // namespace

// ---- WorkspaceWindow

WorkspaceWindow::WorkspaceWindow(QWidget* parent) : DocumentWindow(parent)
{
    setObjectName(QStringLiteral("documentWindow"));
    setAcceptDrops(true);
    // The player's controls exist before the logic that drives them.
    m_playerControls = new PlayerControls(this);
    m_controller = std::make_shared<ViewController>(static_cast<ViewControllerView&>(*this));
    m_model = new TileTableModel(*m_controller, this);
    m_proxy = new HiddenRowsProxy(*m_controller, this);
    m_proxy->setSourceModel(m_model);

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_filterBar = new FilterBar(central);
    connect(m_filterBar, &FilterBar::filterChanged, this, [this] { m_controller->filterTiles(); });
    connect(m_filterBar, &FilterBar::doneButtonClicked, this, [this] { m_controller->doneButtonClicked(); });
    column->addWidget(m_filterBar);

    m_playerControls->setParent(central);
    m_playerControls->connectTo(m_controller->player().shared_from_this());
    column->addWidget(m_playerControls);

    m_pendingBar = new PendingInterviewBar(central);
    connect(m_pendingBar, &PendingInterviewBar::transcribeRequested, this, [this] { m_controller->transcribePendingInterview(); });
    connect(m_pendingBar, &PendingInterviewBar::removeRequested, this, [this] { m_controller->removePendingInterview(); });
    column->addWidget(m_pendingBar);

    m_stack = new QStackedWidget(central);
    column->addWidget(m_stack, 1);

    // The first-interview area.
    m_newFileArea = new NewFileArea(m_stack);
    connect(m_newFileArea, &NewFileArea::newInterviewRequested, this, [this] { openNewInterviewDialog(); });
    m_stack->addWidget(m_newFileArea);

    m_tablePage = new QWidget(m_stack);
    auto* tableLayout = new QVBoxLayout(m_tablePage);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    m_tree = new TileTreeView(m_tablePage);
    m_tree->setObjectName(QStringLiteral("tableView"));
    m_tree->setModel(m_proxy);
    m_textDelegate = new TextCellDelegate(m_tree, m_tree);
    m_tree->setItemDelegateForColumn(TextColumn, m_textDelegate);
    m_tree->setItemDelegateForColumn(NotesColumn, m_textDelegate);
    m_commandsDelegate = new CommandsCellDelegate(m_tree);
    m_commandsDelegate->setCommitPendingEdit([this] { commitPendingEdit(); });
    connect(m_commandsDelegate, &CommandsCellDelegate::timecodeClicked, this,
            [this](qint64 row) { m_controller->playFromTile(row); });
    m_tree->setItemDelegateForColumn(CommandsColumn, m_commandsDelegate);
    QHeaderView* header = m_tree->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(TextColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(NotesColumn, QHeaderView::Interactive);
    header->setSectionResizeMode(CommandsColumn, QHeaderView::Fixed);
    header->resizeSection(NotesColumn, 240);
    header->resizeSection(CommandsColumn, commandsColumnWidth);
    // Wrapped text needs new heights when a column changes width.
    connect(header, &QHeaderView::sectionResized, m_tree, [this] { m_tree->relayoutRows(); });
    tableLayout->addWidget(m_tree);
    m_stack->addWidget(m_tablePage);
    m_stack->setCurrentWidget(m_newFileArea);

    m_retranscribeView = new OverlayPanel(QString(), tr("Transcribing…"), m_tree);
    m_retranscribeView->setObjectName(QStringLiteral("retranscribeView"));
    m_retranscribeView->hide();
    m_searchLoopView = new OverlayPanel(QStringLiteral("repeat"), QString(), m_tree);
    m_searchLoopView->setObjectName(QStringLiteral("searchLoopView"));
    m_searchLoopView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_searchLoopView->hide();
    auto* fadeEffect = new QGraphicsOpacityEffect(m_searchLoopView);
    m_searchLoopView->setGraphicsEffect(fadeEffect);
    m_loopFade = new QVariantAnimation(this);
    m_loopFade->setStartValue(1.0);
    m_loopFade->setEndValue(0.0);
    m_loopFade->setDuration(1000);
    connect(m_loopFade, &QVariantAnimation::valueChanged, fadeEffect,
            [fadeEffect](const QVariant& v) { fadeEffect->setOpacity(v.toDouble()); });
    connect(m_loopFade, &QVariantAnimation::finished, this, [this, fadeEffect] {
        m_searchLoopView->hide();
        fadeEffect->setOpacity(1.0);
    });

    setCentralWidget(central);

    m_transcriptionProgress = new TranscriptionProgress(progressSteps, this);
    m_progressBar = m_transcriptionProgress->bar();
    connect(m_transcriptionProgress, &TranscriptionProgress::cancelRequested, this,
            [this] { m_controller->cancelTranscription(); });
    m_activity = new QProgressBar(this);
    m_activity->setObjectName(QStringLiteral("progress"));
    m_activity->setRange(0, 0);
    m_activity->setMaximumWidth(90);
    m_activity->setMaximumHeight(12);
    m_activity->setTextVisible(false);
    statusBar()->addPermanentWidget(m_transcriptionProgress);
    statusBar()->addPermanentWidget(m_activity);
    statusBar()->setSizeGripEnabled(true);

    buildToolbar();
    buildMenus();

    connect(m_tree, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        updateSelectionActions();
        QMenu menu(this);
        menu.addAction(m_multiTagAction);
        menu.addAction(m_multiMergeAction);
        menu.addAction(m_transcriptAgainAction);
        if (!selectedRows().isEmpty()) {
            QMenu* speakers = menu.addMenu(tr("Speaker"));
            speakers->setObjectName(QStringLiteral("speakerContextMenu"));
            m_speakerMenu->addChoicesTo(speakers);
        }
        menu.addSeparator();
        menu.addAction(m_multiDeleteAction);
        menu.exec(m_tree->viewport()->mapToGlobal(pos));
    });
    connect(m_tree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] {
                updateSelectionActions();
                m_controller->selectionChanged();
            });
    connect(m_tree, &TileTreeView::userSelectionChanged, this, [this] {
        m_controller->tableViewSelectionIsChanging();
        m_playbackMenu->updateActions(); // the controls may have shown or hidden
    });
    connect(m_tree, &TileTreeView::pendingEditLost, this, [this](const QString& typed) { pendingEditLost(typed); });
    connect(m_tree, &TileTreeView::draftTyped, this, [this](qint64 tile, bool notes, const QString& text) {
        if (m_content)
            m_content->setDraft(Content::Draft{tile, notes, text});
    });
    connect(m_tree, &TileTreeView::draftEnded, this, [this] {
        if (m_content)
            m_content->setDraft(std::nullopt);
    });

    m_controller->viewDidLoad();
    updateSelectionActions();
    resize(1100, 720);
    // Where the user last left a document window, and how wide its notes were.
    m_memory = std::make_unique<WindowMemory>(this, QStringLiteral("documentWindow"));
    m_memory->addHeader(m_tree->header(), QStringLiteral("Tiles"));
    m_memory->restore();
    connect(this, &DocumentWindow::closed, this, [this] { m_memory->save(); });
}

WorkspaceWindow::~WorkspaceWindow()
{
    // The table must not ask the logic for rows while the window comes down.
    disconnect(m_tree, nullptr, this, nullptr);
    m_tree->setModel(nullptr);
}

void WorkspaceWindow::pendingEditLost(const QString& typed)
{
    // Kept, and said: the tile it was typed for is gone (an undo took it back, or the list was
    // replaced), and no other tile may receive it.
    Clipboard::current().setString(typed);
    qCInfo(lcWorkspace, "the tile being edited left the table: its typing went to the clipboard");
    // After the table has finished changing; the alert also takes the keys still being typed,
    // which would otherwise land in the table.
    QTimer::singleShot(0, this, [] {
        Alerts::current().showAlert(tr("The tile you were editing is gone"),
                                    tr("What you typed there is on the clipboard."), tr("OK"));
    });
}

void WorkspaceWindow::projectReplaced()
{
    m_controller->projectReplaced();
}

void WorkspaceWindow::setRepresentedObject(std::shared_ptr<Content> content)
{
    if (!content || !content->project())
        return;
    m_content = std::move(content);
    m_commandsDelegate->setContent(m_content.get());
    m_controller->setRepresentedObject(m_content.get(), undoManager());
    m_boardAction->setEnabled(true);
}

KanbanWindow* WorkspaceWindow::board() const { return m_board.data(); }

void WorkspaceWindow::openBoard()
{
    if (!m_content)
        return;
    // One board per document: opening it again brings it forward.
    if (!m_board) {
        m_board = new KanbanWindow(m_content, this);
        m_board->setAttribute(Qt::WA_DeleteOnClose);
        m_board->setWindowTitle(tr("Board — %1").arg(windowTitle().remove(QStringLiteral("[*]"))));
        m_board->addDocumentActions({undoAction(), redoAction()});
    }
    m_board->show();
    m_board->raise();
    m_board->activateWindow();
}

void WorkspaceWindow::setDocument(Document* document)
{
    DocumentWindow::setDocument(document);
    m_controller->setDocument(document);
}

void WorkspaceWindow::showStatusMessage(const QString& text)
{
    statusBar()->showMessage(text, 8000);
}

void WorkspaceWindow::setPendingInterviewBar(const QString& text, bool canTranscribe)
{
    m_pendingBar->present(text, canTranscribe);
}

void WorkspaceWindow::didUndo()
{
    // Undo steps of interview changes tell no observer.
    m_controller->reloadFilterPopups();
    m_controller->updateCountLabel();
    updateSelectionActions();
}

void WorkspaceWindow::openNewInterviewDialog(const QString& presetFile)
{
    if (m_transcriptionRunning || !m_content)
        return;
    // Said before an hour of transcription, not when its result cannot be kept.
    if (const QString reason = document() ? document()->whyItCannotBeSaved() : QString(); !reason.isEmpty()) {
        Alerts::current().showAlert(tr("The project “%1” cannot be saved (%2).").arg(document()->displayName(), reason),
                                    tr("Save it elsewhere with Save As… before adding an interview."));
        return;
    }
    // A dialog that has closed is only waiting to be deleted.
    if (m_dialog && m_dialog->isVisible()) {
        m_dialog->raise();
        m_dialog->activateWindow();
        return;
    }
    std::weak_ptr<ViewController> weak = m_controller;
    auto* dialog = new TranscribeDialog(
        m_content.get(),
        [weak](Content* content) {
            if (auto controller = weak.lock())
                controller->interviewDialogFinished(content);
        },
        this);
    if (!presetFile.isEmpty())
        dialog->setPresetFile(presetFile);
    // The dialog may have dropped the interview it was adding; the bar follows.
    connect(dialog, &QDialog::finished, this, [weak] {
        if (auto controller = weak.lock())
            controller->refreshPendingInterview();
    });
    m_dialog = dialog;
    dialog->open();
}

ProjectEditorDialog* WorkspaceWindow::projectEditor() const
{
    return qobject_cast<ProjectEditorDialog*>(m_editor.data());
}

void WorkspaceWindow::openExportDialog()
{
    if (!m_content || !m_content->project())
        return;
    if (m_exportDialog) {
        m_exportDialog->raise();
        m_exportDialog->activateWindow();
        return;
    }
    commitPendingEdit(); // the text being typed belongs in the export
    const Project& project = *m_content->project();
    // The interview the researcher is working in: the one of the first selected tile.
    std::optional<qint64> current;
    const QList<qint64> selection = selectedRows();
    if (!selection.isEmpty() && selection.first() < project.tiles.size())
        current = project.tiles.at(selection.first()).interviewId;
    const QString name = document() ? document()->displayName() : windowTitle().remove(QStringLiteral("[*]"));
    auto* dialog = new ExportDialog(project, name, current, this);
    dialog->setCompletion([this](const QString& path) {
        showStatusMessage(tr("Exported “%1”.").arg(QFileInfo(path).fileName()));
    });
    m_exportDialog = dialog;
    dialog->open();
}

void WorkspaceWindow::openProjectEditor()
{
    // Deleting the interview a transcription fills would send its tiles nowhere.
    if (m_transcriptionRunning || !m_content)
        return;
    if (m_editor && m_editor->isVisible()) {
        m_editor->raise();
        m_editor->activateWindow();
        return;
    }
    commitPendingEdit();
    std::weak_ptr<ViewController> weak = m_controller;
    ProjectEditorDialog::Hooks hooks;
    hooks.closed = [weak](bool saved) {
        if (auto controller = weak.lock())
            controller->editorClosed(saved);
    };
    hooks.projectReplaced = [weak] {
        if (auto controller = weak.lock())
            controller->projectReplaced();
    };
    hooks.projectField = [weak](PrefViewView::Field field, const QString& text) {
        auto controller = weak.lock();
        if (!controller)
            return;
        if (field == PrefViewView::Field::Client)
            controller->changeProjectClient(text);
        else if (field == PrefViewView::Field::ProjectName)
            controller->changeProjectName(text);
        else if (field == PrefViewView::Field::Phase)
            controller->changeProjectPhase(text);
    };
    auto* editor = new ProjectEditorDialog(m_content.get(), std::move(hooks), this);
    editor->setEditActions({undoAction(), redoAction()});
    m_editor = editor;
    editor->open();
}

// ---- Layout of the overlays

void WorkspaceWindow::resizeEvent(QResizeEvent* event)
{
    DocumentWindow::resizeEvent(event);
    placeOverlays();
}

void WorkspaceWindow::placeOverlays()
{
    const QRect area = m_tree->rect();
    for (QWidget* w : {m_retranscribeView, m_searchLoopView}) {
        const QSize size = w->sizeHint().expandedTo(QSize(w == m_searchLoopView ? 90 : 220, 90));
        w->setGeometry(QRect(area.center() - QPoint(size.width() / 2, size.height() / 2), size));
    }
}

// ---- Drag and drop

void WorkspaceWindow::dragEnterEvent(QDragEnterEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!m_transcriptionRunning && urls.size() == 1 && urls.first().isLocalFile()
        && QFileInfo(urls.first().toLocalFile()).isFile())
        event->acceptProposedAction();
}

void WorkspaceWindow::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return;
    event->acceptProposedAction();
    const QString path = urls.first().toLocalFile();
    // Let the drag finish before a modal dialog opens.
    QTimer::singleShot(0, this, [this, path] { openNewInterviewDialog(path); });
}

// ---- Queries for tests

QComboBox* WorkspaceWindow::popup(Popup which) const { return m_filterBar->popup(which); }

bool WorkspaceWindow::isNewFileAreaShown() const { return m_stack->currentWidget() == m_newFileArea; }
bool WorkspaceWindow::isFilterBarShown() const { return !m_filterBar->isHidden(); }
bool WorkspaceWindow::isProgressBarShown() const { return !m_transcriptionProgress->isHidden(); }
bool WorkspaceWindow::isActivityShown() const { return !m_activity->isHidden(); }
bool WorkspaceWindow::isRetranscribeOverlayShown() const { return !m_retranscribeView->isHidden(); }
bool WorkspaceWindow::isSearchLoopIndicatorShown() const { return !m_searchLoopView->isHidden(); }
double WorkspaceWindow::progressValue() const { return double(m_progressBar->value()) / progressSteps; }

QList<qint64> WorkspaceWindow::shownRows() const
{
    QList<qint64> rows;
    const int n = m_proxy->rowCount();
    rows.reserve(n);
    for (int i = 0; i < n; ++i)
        rows.append(m_proxy->mapToSource(m_proxy->index(i, 0)).row());
    return rows;
}

// ---- ViewControllerView

void WorkspaceWindow::setFilterBarVisible(bool visible) { m_filterBar->setVisible(visible); }

void WorkspaceWindow::setNewFileAreaVisible(bool visible)
{
    m_stack->setCurrentWidget(visible ? m_newFileArea : m_tablePage);
}

PlayerView& WorkspaceWindow::playerView() { return *m_playerControls; }
void WorkspaceWindow::setProgressBarVisible(bool visible) { m_transcriptionProgress->setVisible(visible); }
void WorkspaceWindow::setProgressText(const QString& text) { m_transcriptionProgress->setText(text); }

void WorkspaceWindow::setProgressValue(double value)
{
    m_progressBar->setValue(int(std::clamp(value, 0.0, 1.0) * progressSteps));
}

void WorkspaceWindow::setActivityVisible(bool visible) { m_activity->setVisible(visible); }

void WorkspaceWindow::setRetranscribeOverlayVisible(bool visible)
{
    placeOverlays();
    m_retranscribeView->setVisible(visible);
    if (visible)
        m_retranscribeView->raise();
}

bool WorkspaceWindow::isTranscribing() const
{
    return m_controller->isTranscribing();
}

void WorkspaceWindow::stopTranscription()
{
    m_stopAgreed = true;
    m_controller->cancelTranscription();
}

void WorkspaceWindow::closeEvent(QCloseEvent* event)
{
    if (m_controller->isTranscribing() && !m_closeAfterTranscription && !m_stopAgreed) {
        event->ignore();
        // Closing under a running transcription would leave the interview without the tiles the
        // engine is still producing, with nothing in the window to say so.
        if (!Alerts::current().confirmAlert(tr("A transcription is running. Stop it and close the window?"),
                                            tr("The tiles received so far stay in the project."), tr("Stop and Close")))
            return;
        // The job's last tiles and its end reach the content before the window asks to close
        // again (setTranscriptionRunning), so the document saves them with the rest.
        m_closeAfterTranscription = true;
        m_controller->cancelTranscription();
        return;
    }
    DocumentWindow::closeEvent(event);
    if (!event->isAccepted())
        m_closeAfterTranscription = false;
}

void WorkspaceWindow::setTranscriptionStopping(bool stopping)
{
    m_transcriptionProgress->cancelButton()->setEnabled(!stopping);
}

void WorkspaceWindow::setTranscriptionRunning(bool running)
{
    if (!running && m_closeAfterTranscription)
        QTimer::singleShot(0, this, [this] { close(); });
    m_transcriptionRunning = running;
    m_importAction->setEnabled(!running);
    m_importAction->setToolTip(running ? tr("A transcription is running: wait for it to finish before adding an interview")
                                       : withShortcut(tr("Add an interview: audio, MPEG-4 video or Word document"),
                                                      m_importAction->shortcut()));
    m_editorAction->setEnabled(!running);
    m_editorAction->setToolTip(running ? tr("A transcription is running: wait for it to finish before editing the project")
                                       : withShortcut(tr("Project, interviews, categories and tags"),
                                                      m_editorAction->shortcut()));
}

void WorkspaceWindow::showSearchLoopIndicator()
{
    m_loopFade->stop();
    if (auto* effect = qobject_cast<QGraphicsOpacityEffect*>(m_searchLoopView->graphicsEffect()))
        effect->setOpacity(1.0);
    placeOverlays();
    m_searchLoopView->show();
    m_searchLoopView->raise();
    QTimer::singleShot(1000, m_loopFade, [this] {
        if (m_searchLoopView->isVisible())
            m_loopFade->start();
    });
}

void WorkspaceWindow::setSearchLoopIndicatorVisible(bool visible)
{
    m_loopFade->stop();
    m_searchLoopView->setVisible(visible);
}

void WorkspaceWindow::setPopupTitles(Popup which, const QStringList& titles) { m_filterBar->setPopupTitles(which, titles); }

std::optional<QString> WorkspaceWindow::selectedPopupTitle(Popup which) const
{
    return m_filterBar->selectedPopupTitle(which);
}

void WorkspaceWindow::selectPopupTitle(Popup which, const QString& title) { m_filterBar->selectPopupTitle(which, title); }
bool WorkspaceWindow::isStarFilterOn() const { return m_filterBar->isStarFilterOn(); }
bool WorkspaceWindow::isNotesFilterOn() const { return m_filterBar->isNotesFilterOn(); }
void WorkspaceWindow::setDoneButtonSymbol(const QString& symbolName) { m_filterBar->setDoneButtonSymbol(symbolName); }
void WorkspaceWindow::setCountLabel(const QString& text) { m_filterBar->setCountLabel(text); }
QString WorkspaceWindow::searchText() const { return m_searchField->text(); }

void WorkspaceWindow::setSearchCount(const QString& text) { m_searchCount->setText(text); }

void WorkspaceWindow::reloadTable()
{
    m_model->reload();
}

void WorkspaceWindow::hiddenRowsChanged() { m_proxy->hiddenRowsChanged(); }

void WorkspaceWindow::reloadRows(qint64 first, qint64 last, int columns)
{
    // A long range (everything below a deletion) is measured again as it scrolls into view;
    // telling the table about each row would measure them all now.
    if (last - first > 200) {
        m_tree->relayoutRows();
        m_tree->viewport()->update();
        return;
    }
    m_model->announceChangedRows(first, last, columns);
}

void WorkspaceWindow::reloadRowList(const QList<qint64>& rows, int columns)
{
    if (rows.size() > 200) {
        m_tree->relayoutRows();
        m_tree->viewport()->update();
        return;
    }
    for (const auto& [first, last] : rowRuns(rows))
        m_model->announceChangedRows(first, last, columns);
}

void WorkspaceWindow::insertRows(const QList<qint64>& rows, bool)
{
    m_model->announceInsertedRows(rows);
}

void WorkspaceWindow::removeRows(const QList<qint64>& rows)
{
    m_model->announceRemovedRows(rows);
}

QModelIndex WorkspaceWindow::proxyIndex(qint64 row, int column) const
{
    if (row < 0 || row >= m_model->rowCount())
        return {};
    return m_proxy->mapFromSource(m_model->index(int(row), column));
}

qint64 WorkspaceWindow::selectedRow() const
{
    // The row the user clicked or moved to last, when it is part of the selection.
    QItemSelectionModel* model = m_tree->selectionModel();
    if (model && model->currentIndex().isValid() && model->isRowSelected(model->currentIndex().row(), QModelIndex()))
        return m_proxy->mapToSource(model->currentIndex()).row();
    return ViewControllerView::selectedRow();
}

bool WorkspaceWindow::isEditing() const { return m_tree->isEditing(); }

qint64 WorkspaceWindow::editedRow() const
{
    const QModelIndex edited = m_tree->editedIndex();
    if (!edited.isValid())
        return -1;
    const QModelIndex source = edited.model() == m_proxy ? m_proxy->mapToSource(edited) : edited;
    return source.isValid() ? source.row() : -1;
}

void WorkspaceWindow::setSpeakerEntries(const QList<Content::SpeakerCount>& entries)
{
    m_filterBar->setSpeakerEntries(entries);
}

std::optional<Content::SpeakerChoice> WorkspaceWindow::selectedSpeaker() const
{
    return m_filterBar->selectedSpeaker();
}

void WorkspaceWindow::selectSpeaker(const std::optional<Content::SpeakerChoice>& choice)
{
    m_filterBar->selectSpeaker(choice);
}

QList<qint64> WorkspaceWindow::selectedRows() const
{
    QList<qint64> rows;
    if (!m_tree->selectionModel())
        return rows;
    const QModelIndexList selected = m_tree->selectionModel()->selectedRows();
    rows.reserve(selected.size());
    for (const QModelIndex& index : selected)
        rows.append(m_proxy->mapToSource(index).row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void WorkspaceWindow::selectRows(const QList<qint64>& rows)
{
    // While the user types in a tile, a change from elsewhere (an undo, a tile arriving) leaves
    // the selection on that tile: moving it would close the editor mid-word, and the commands
    // would then act on a row the user is not on. The user's own moves store the edit first.
    if (m_tree->isEditing())
        return;
    QItemSelection selection;
    QModelIndex current;
    for (const auto& [first, last] : rowRuns(rows)) {
        // Hidden rows have no place in the table; a run may be cut by them.
        QModelIndex runStart;
        QModelIndex previous;
        for (qint64 r = first; r <= last; ++r) {
            const QModelIndex index = proxyIndex(r);
            if (index.isValid() && previous.isValid() && index.row() == previous.row() + 1) {
                previous = index;
                continue;
            }
            if (runStart.isValid())
                selection.select(runStart, previous.siblingAtColumn(CommandsColumn));
            runStart = index;
            previous = index;
        }
        if (runStart.isValid())
            selection.select(runStart, previous.siblingAtColumn(CommandsColumn));
    }
    if (!rows.isEmpty())
        current = proxyIndex(*std::min_element(rows.cbegin(), rows.cend()));
    QItemSelectionModel* model = m_tree->selectionModel();
    model->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (current.isValid())
        model->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
}

void WorkspaceWindow::selectAndCenterRow(qint64 row, bool)
{
    // Nor does the table scroll the editor out of sight.
    if (m_tree->isEditing())
        return;
    selectRows({row});
    const QModelIndex index = proxyIndex(row);
    if (index.isValid())
        m_tree->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void WorkspaceWindow::revealSelectedRow()
{
    const qint64 row = selectedRow();
    if (row >= 0)
        scrollRowToVisible(row);
}

void WorkspaceWindow::scrollRowToVisible(qint64 row)
{
    const QModelIndex index = proxyIndex(row);
    if (index.isValid())
        m_tree->scrollTo(index, QAbstractItemView::EnsureVisible);
}

void WorkspaceWindow::commitPendingEdit()
{
    m_tree->commitOpenEditor();
}

} // namespace quorvel
