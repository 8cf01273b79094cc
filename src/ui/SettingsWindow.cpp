#include "ui/SettingsWindow.h"
#include "ui/PopUps.h"

#include "speechmodels/SettingsViewController.h"
#include "ui/KeyBindings.h"
#include "ui/SettingsCatalogueModel.h"
#include "ui/WindowPlacement.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace quorvel {

namespace {

QComboBox* popUp(const QString& name)
{
    auto* pop = new QComboBox;
    pop->setObjectName(name);
    return pop;
}

} // namespace

SettingsWindow::SettingsWindow(QWidget* parent, Preferences& defaults, SecretStore& secrets)
    : QWidget(parent, Qt::Window),
      m_controller(std::make_unique<SettingsViewController>(*this, defaults, secrets)),
      m_urlOpener([](const QUrl& url) { return QDesktopServices::openUrl(url); })
{
    setObjectName(QStringLiteral("SettingsWindow"));
    setWindowTitle(tr("Settings"));
    build();
}

SettingsWindow::~SettingsWindow()
{
    // The table lets go of the catalogue first: it reads the controller, which goes next. Then the
    // controller's downloader stops before the widgets it reports to go away.
    m_tableView->setModel(nullptr);
    m_controller.reset();
}

void SettingsWindow::build()
{
    m_interfacePop = popUp(QStringLiteral("interfaceLanguagePop"));
    m_langPop = popUp(QStringLiteral("langPop"));
    m_modelPop = popUp(QStringLiteral("modelPop"));
    m_playerBW = popUp(QStringLiteral("playerBW"));
    m_playerFW = popUp(QStringLiteral("playerFW"));
    m_gladIA = new QLineEdit;
    m_gladIA->setObjectName(QStringLiteral("gladIA"));
    m_gladIA->setEchoMode(QLineEdit::Password);
    m_gladIA->setPlaceholderText(tr("Gladia API key"));

    // Menus and windows already built keep their texts, so a new language waits for a new start.
    auto* interfaceRow = new QHBoxLayout;
    interfaceRow->addWidget(m_interfacePop);
    auto* nextStart = new QLabel(tr("Applies the next time Quorvel starts."));
    nextStart->setObjectName(QStringLiteral("interfaceLanguageNote"));
    nextStart->setWordWrap(true);
    interfaceRow->addWidget(nextStart, 1);

    auto* form = new QFormLayout;
    form->addRow(tr("Language"), interfaceRow);
    form->addRow(tr("Transcription language"), m_langPop);
    form->addRow(tr("Model"), m_modelPop);
    form->addRow(tr("Skip back (s)"), m_playerBW);
    form->addRow(tr("Skip forward (s)"), m_playerFW);
    form->addRow(tr("Gladia key"), m_gladIA);

    auto* copyBox = new QGroupBox(tr("Copied tiles include"));
    auto* copyLayout = new QHBoxLayout(copyBox);
    const QString names[4] = {QStringLiteral("checkInterview"), QStringLiteral("checkComment"),
                              QStringLiteral("checkCategory"), QStringLiteral("checkNotes")};
    const QString labels[4] = {tr("Interview"), tr("Comment"), tr("Category"), tr("Notes")};
    for (int tag = 0; tag < 4; ++tag) {
        m_checks[tag] = new QCheckBox(labels[tag]);
        m_checks[tag]->setObjectName(names[tag]);
        copyLayout->addWidget(m_checks[tag]);
        connect(m_checks[tag], &QCheckBox::clicked, this, [this, tag](bool ticked) { m_controller->exportOptions(tag, ticked); });
    }

    m_catalogue = new SettingsCatalogueModel(*m_controller, this);
    m_tableView = new QTableView;
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_tableView->setModel(m_catalogue);
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableView->verticalHeader()->hide();
    m_tableView->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_tableView->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_tableView->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    m_tableView->setToolTip(tr("Double-click a model to download it"));

    m_progress = new QProgressBar;
    m_progress->setObjectName(QStringLiteral("progress"));
    m_progress->setRange(0, 1000);
    m_progress->setTextVisible(false);

    m_openFolder = new QPushButton(tr("Open models folder"));
    m_openFolder->setObjectName(QStringLiteral("openFolder"));
    m_actionLabel = new QLabel;
    m_actionLabel->setObjectName(QStringLiteral("actionLabel"));

    // Where the catalogue could not be fetched, the table's place says why and offers a retry.
    auto* errorPanel = new QWidget;
    m_catalogueError = new QLabel;
    m_catalogueError->setObjectName(QStringLiteral("catalogueError"));
    m_catalogueError->setWordWrap(true);
    m_catalogueError->setAlignment(Qt::AlignCenter);
    m_catalogueError->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_retry = new QPushButton(tr("Retry"));
    m_retry->setObjectName(QStringLiteral("retryCatalogue"));
    auto* errorLayout = new QVBoxLayout(errorPanel);
    errorLayout->addStretch(1);
    errorLayout->addWidget(m_catalogueError);
    errorLayout->addWidget(m_retry, 0, Qt::AlignHCenter);
    errorLayout->addStretch(1);
    m_catalogueStack = new QStackedWidget;
    m_catalogueStack->addWidget(m_tableView);
    m_catalogueStack->addWidget(errorPanel);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_actionLabel, 1);
    bottom->addWidget(m_openFolder);

    // The settings scroll where the screen is too small for them; the Close button stays in view.
    auto* content = new QWidget;
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->addLayout(form);
    contentLayout->addWidget(copyBox);
    contentLayout->addWidget(new QLabel(tr("Models to download")));
    contentLayout->addWidget(m_catalogueStack, 1);
    contentLayout->addWidget(m_progress);
    contentLayout->addLayout(bottom);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("closeButton"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll, 1);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(11, 0, 11, 11);
    buttonRow->addWidget(buttons);
    layout->addLayout(buttonRow);
    resize(preferredSize);

    // `activated` comes from the user only, never from filling or selecting in code.
    connect(m_interfacePop, &QComboBox::activated, this, [this](int i) { m_controller->changeInterfaceLanguage(i); });
    connect(m_langPop, &QComboBox::activated, this,
            [this](int i) { m_controller->changeLang(languageCodeAt(m_langPop, i)); });
    connect(m_modelPop, &QComboBox::activated, this, [this](int i) { m_controller->changeModel(m_modelPop->itemText(i)); });
    connect(m_playerBW, &QComboBox::activated, this,
            [this](int i) { m_controller->changePlayerBWFW(0, m_playerBW->itemText(i)); });
    connect(m_playerFW, &QComboBox::activated, this,
            [this](int i) { m_controller->changePlayerBWFW(1, m_playerFW->itemText(i)); });
    // Focus leaving the field also ends editing; only a changed key is stored again.
    connect(m_gladIA, &QLineEdit::editingFinished, this, [this] {
        if (m_gladIA->text() == m_shownKey)
            return;
        m_shownKey = m_gladIA->text();
        m_controller->gladIAKeyAction(m_shownKey);
    });
    connect(m_tableView, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { m_controller->doubleClickOnResultRow(index.row()); });
    connect(m_openFolder, &QPushButton::clicked, this, [this] { m_controller->openFolder(); });
    connect(m_retry, &QPushButton::clicked, this, [this] { m_controller->retryCatalogue(); });
}

void SettingsWindow::keyPressEvent(QKeyEvent* event)
{
    // As in a dialog: Escape that no control used (an open pop-up list takes its own) closes.
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SettingsWindow::load()
{
    m_controller->viewDidLoad();
}

void SettingsWindow::setActionLabel(const QString& text) { m_actionLabel->setText(text); }

void SettingsWindow::setLanguageItems(const QStringList& titles) { quorvel::setLanguageItems(m_langPop, titles); }
void SettingsWindow::selectLanguage(const QString& title) { selectLanguageCode(m_langPop, title); }

void SettingsWindow::setInterfaceLanguageItems(const QStringList& titles)
{
    m_interfacePop->clear();
    m_interfacePop->addItems(titles);
}

void SettingsWindow::selectInterfaceLanguage(int index) { m_interfacePop->setCurrentIndex(index); }

void SettingsWindow::setModelItems(const QStringList& titles)
{
    m_modelPop->clear();
    m_modelPop->addItems(titles);
}

void SettingsWindow::selectModel(const QString& title) { selectTitle(m_modelPop, title); }

void SettingsWindow::setSkipItems(const QStringList& titles)
{
    for (QComboBox* pop : {m_playerBW, m_playerFW}) {
        pop->clear();
        pop->addItems(titles);
    }
}

void SettingsWindow::selectPlayerBW(const QString& title) { selectTitle(m_playerBW, title); }
void SettingsWindow::selectPlayerFW(const QString& title) { selectTitle(m_playerFW, title); }

void SettingsWindow::setCopyOption(int tag, bool ticked)
{
    if (tag >= 0 && tag < 4)
        m_checks[tag]->setChecked(ticked);
}

void SettingsWindow::setGladiaKey(const QString& key)
{
    m_shownKey = key;
    m_gladIA->setText(key);
}

void SettingsWindow::setProgressHidden(bool hidden) { m_progress->setVisible(!hidden); }
void SettingsWindow::setProgressValue(double value) { m_progress->setValue(qRound(value * 1000)); }
void SettingsWindow::reloadCatalogue() { m_catalogue->reload(); }

void SettingsWindow::setCatalogueError(const QString& reason)
{
    m_catalogueError->setText(reason.isEmpty() ? QString()
                                               : tr("The list of models could not be fetched: %1").arg(reason));
    m_catalogueStack->setCurrentIndex(reason.isEmpty() ? 0 : 1);
}

bool SettingsWindow::openFolder(const QString& path) { return m_urlOpener(QUrl::fromLocalFile(path)); }

bool SettingsWindow::revealPath(const QString& path)
{
    // No portable "reveal" exists for a path that is not there yet: show the nearest folder
    // that is.
    QString folder = QFileInfo(path).absolutePath();
    while (!QFileInfo(folder).isDir() && folder != QDir::rootPath())
        folder = QFileInfo(folder).absolutePath();
    return m_urlOpener(QUrl::fromLocalFile(folder));
}

SettingsWindow* showSettingsWindow(QWidget* parent)
{
    static QPointer<SettingsWindow> open;
    if (!open) {
        open = new SettingsWindow(parent);
        open->setAttribute(Qt::WA_DeleteOnClose);
        open->load();
        placeCentredOn(open, parent, SettingsWindow::preferredSize);
    }
    open->show();
    open->raise();
    open->activateWindow();
    return open;
}

QAction* makeSettingsAction(QWidget* parent)
{
    auto* action = new QAction(QCoreApplication::translate("quorvel::SettingsWindow", "Preferences…"), parent);
    action->setObjectName(QStringLiteral("settingsSegue"));
    action->setMenuRole(QAction::PreferencesRole);
    action->setShortcuts(keyBindingsWith(QKeySequence::Preferences, {QKeySequence(Qt::CTRL | Qt::Key_Comma)}));
    QObject::connect(action, &QAction::triggered, parent, [parent] { showSettingsWindow(parent); });
    return action;
}

} // namespace quorvel
