#include "ui/ProjectEditorDialog.h"

#include "ui/CaptionLabel.h"
#include "ui/InterviewList.h"
#include "ui/SymbolIcons.h"
#include "workspace/PrefView.h"
#include "workspace/PrefViewController.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace quorvel {

namespace {

constexpr int TitleRole = Qt::UserRole;

QPushButton* plainButton(const QString& text, const QString& symbol, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    if (!symbol.isEmpty())
        b->setIcon(symbolIcon(symbol));
    // Return commits the field being typed in; it must never press a button as well.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

QLabel* hint(const QString& text, QWidget* parent)
{
    QLabel* label = captionLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

ProjectEditorDialog::ProjectEditorDialog(Content* content, Hooks hooks, QWidget* parent)
    : QDialog(parent), m_controller(std::make_unique<PrefViewController>(*this))
{
    setObjectName(QStringLiteral("PrefViewController"));
    setWindowTitle(tr("Project and Interviews"));
    setAttribute(Qt::WA_DeleteOnClose);
    build();
    m_controller->setContent(content);
    m_controller->setCallback(std::move(hooks.closed));
    m_controller->setProjectReplaced(std::move(hooks.projectReplaced));
    m_controller->setProjectFieldAction(std::move(hooks.projectField));
    m_controller->viewDidLoad();
    updateSectionStates();
}

ProjectEditorDialog::~ProjectEditorDialog() = default;

PrefView& ProjectEditorDialog::form() const
{
    return *m_controller->documentView();
}

void ProjectEditorDialog::build()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    auto* bar = new QMenuBar(this);
    m_editMenu = bar->addMenu(tr("&Edit"));
    root->setMenuBar(bar);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("scrollView"));
    m_scroll->setWidgetResizable(true); // the form takes the width and grows downwards
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* page = new QWidget(m_scroll);
    page->setObjectName(QStringLiteral("documentView"));
    auto* sections = new QVBoxLayout(page);
    sections->setContentsMargins(16, 12, 16, 12);
    sections->setSpacing(14);
    sections->addWidget(buildProjectSection());
    sections->addWidget(buildInterviewSection());
    sections->addWidget(buildRenameSection(true, m_catPop, m_catName, m_deleteCategory));
    sections->addWidget(buildRenameSection(false, m_tagPop, m_tagName, m_deleteTag));
    sections->addStretch(1);
    m_scroll->setWidget(page);
    root->addWidget(m_scroll, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(16, 8, 16, 12);
    buttons->addWidget(hint(tr("Changes apply as you make them."), this), 1);
    m_done = plainButton(tr("Done"), QString(), QStringLiteral("saveAndExit"), this);
    connect(m_done, &QPushButton::clicked, this, [this] {
        commitPendingEdits();
        m_controller->saveAndExit();
    });
    buttons->addWidget(m_done);
    root->addLayout(buttons);

    // Ctrl+Z in a field undoes its typing first; once there is none, the project's undo takes it.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->installEventFilter(this);
    m_datePicker->installEventFilter(this);

    setMinimumSize(520, 420);
    resize(660, 760);
}

QWidget* ProjectEditorDialog::buildProjectSection()
{
    auto* box = new QGroupBox(tr("Project"));
    auto* rows = new QFormLayout(box);
    rows->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    auto makeField = [this, rows](const QString& label, const QString& name, Field field) {
        auto* edit = new QLineEdit;
        edit->setObjectName(name);
        rows->addRow(label, edit);
        // Return stores the section; leaving a field stores that field.
        connect(edit, &QLineEdit::returnPressed, this, [this] {
            const QList<QLineEdit*> fields{m_client, m_projectName, m_phase};
            if (std::none_of(fields.cbegin(), fields.cend(), [](QLineEdit* e) { return e->isModified(); }))
                return;
            for (QLineEdit* e : fields)
                e->setModified(false);
            form().createNewAction();
        });
        commitOnEdit(edit, [this, field] { form().projectFieldEdited(field); });
        return edit;
    };
    m_client = makeField(tr("Client"), QStringLiteral("projTxtClient"), Field::Client);
    m_projectName = makeField(tr("Project"), QStringLiteral("projTxtName"), Field::ProjectName);
    m_phase = makeField(tr("Phase"), QStringLiteral("projTxtPhase"), Field::Phase);
    m_phase->setPlaceholderText(tr("Optional"));
    rows->addRow(hint(tr("An untitled document is named Client_Project_Phase when the editor closes."), box));
    return box;
}

QWidget* ProjectEditorDialog::buildInterviewSection()
{
    auto* box = new QGroupBox(tr("Interviews"));
    auto* column = new QVBoxLayout(box);
    m_interviews = new InterviewList(box);
    connect(m_interviews, &InterviewList::interviewChosen, this, [this] {
        form().reloadPopInter();
        updateSectionStates();
    });
    column->addWidget(m_interviews);

    auto* details = new QFormLayout;
    details->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    m_interName = new QLineEdit;
    m_interName->setObjectName(QStringLiteral("interName"));
    commitOnEdit(m_interName, [this] { form().changeInterNameAction(); });
    m_interComment = new QLineEdit;
    m_interComment->setObjectName(QStringLiteral("interComment"));
    commitOnEdit(m_interComment, [this] { form().changeInterAction(); });
    m_datePicker = new QDateTimeEdit;
    m_datePicker->setObjectName(QStringLiteral("interDate"));
    m_datePicker->setCalendarPopup(true);
    m_datePicker->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm"));
    // A date is whole at every step: each change the user makes is stored at once.
    connect(m_datePicker, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (!m_filling)
            form().changeInterAction();
    });
    m_interCat = new QComboBox;
    m_interCat->setObjectName(QStringLiteral("interCat"));
    m_interCat->setEditable(true);
    m_interCat->setInsertPolicy(QComboBox::NoInsert); // a typed category is stored, not listed
    m_interCat->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_interCat->lineEdit()->setPlaceholderText(tr("None"));
    commitOnEdit(m_interCat->lineEdit(), [this] { form().changeInterAction(); });
    connect(m_interCat, &QComboBox::activated, this, [this] {
        if (!m_filling)
            form().changeInterAction();
    });
    details->addRow(tr("Name"), m_interName);
    details->addRow(tr("Comment"), m_interComment);
    details->addRow(tr("Date"), m_datePicker);
    details->addRow(tr("Category"), m_interCat);
    details->addRow(tr("Speakers"), buildSpeakerRows(box));
    column->addLayout(details);

    auto* row = new QHBoxLayout;
    row->addWidget(hint(tr("Deleting an interview deletes its tiles too."), box), 1);
    m_deleteInterview = plainButton(tr("Delete Interview…"), QStringLiteral("trash"), QStringLiteral("deleteInterAction"), box);
    connect(m_deleteInterview, &QPushButton::clicked, this, [this] { form().deleteInterAction(); });
    row->addWidget(m_deleteInterview);
    column->addLayout(row);
    return box;
}

QLayout* ProjectEditorDialog::buildSpeakerRows(QWidget* box)
{
    auto* row = new QHBoxLayout;
    m_speakers = new QListWidget(box);
    m_speakers->setObjectName(QStringLiteral("speakerList"));
    // Double-click, F2 or typing over a selected name renames it; Return stores it.
    m_speakers->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                | QAbstractItemView::SelectedClicked);
    m_speakers->setMaximumHeight(m_speakers->fontMetrics().height() * 6);
    connect(m_speakers, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (m_filling)
            return;
        // Once the list's editor has closed: the rename fills the list again, which must not
        // delete the item while the list is still storing into it.
        const int position = m_speakers->row(item);
        const QString name = item->text();
        QMetaObject::invokeMethod(
            this,
            [this, position, name] {
                if (!m_controller->documentView())
                    return;
                form().renameSpeakerAction(position, name);
                updateSectionStates();
            },
            Qt::QueuedConnection);
    });
    connect(m_speakers, &QListWidget::itemSelectionChanged, this, [this] { updateSectionStates(); });
    row->addWidget(m_speakers, 1);
    auto* buttons = new QVBoxLayout;
    m_addSpeaker = plainButton(tr("Add Speaker"), QStringLiteral("plus.circle"), QStringLiteral("addSpeakerAction"), box);
    connect(m_addSpeaker, &QPushButton::clicked, this, [this] {
        form().addSpeakerAction();
        updateSectionStates();
        // The newcomer is named "Speaker n": the user is about to give the real name.
        if (QListWidgetItem* added = m_speakers->currentItem())
            m_speakers->editItem(added);
    });
    m_removeSpeaker = plainButton(tr("Remove Speaker…"), QStringLiteral("trash"), QStringLiteral("removeSpeakerAction"), box);
    connect(m_removeSpeaker, &QPushButton::clicked, this, [this] {
        form().removeSpeakerAction();
        updateSectionStates();
    });
    buttons->addWidget(m_addSpeaker);
    buttons->addWidget(m_removeSpeaker);
    buttons->addStretch(1);
    row->addLayout(buttons);
    return row;
}

QWidget* ProjectEditorDialog::buildRenameSection(bool categories, QComboBox*& pop, QLineEdit*& name,
                                                 QPushButton*& remove)
{
    auto* box = new QGroupBox(categories ? tr("Categories") : tr("Tags"));
    auto* grid = new QGridLayout(box);
    grid->setColumnStretch(1, 1);
    pop = new QComboBox(box);
    pop->setObjectName(categories ? QStringLiteral("catPop") : QStringLiteral("tagPop"));
    pop->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    pop->setMinimumContentsLength(16);
    name = new QLineEdit(box);
    name->setObjectName(categories ? QStringLiteral("catName") : QStringLiteral("tagName"));
    name->setPlaceholderText(categories ? tr("Empty: no interview keeps this category") : tr("Empty: removes the tag"));
    remove = plainButton(categories ? tr("Delete Category…") : tr("Delete Tag…"), QStringLiteral("trash"),
                         categories ? QStringLiteral("deleteCatAction") : QStringLiteral("deleteTagAction"), box);
    grid->addWidget(new QLabel(categories ? tr("Category") : tr("Tag"), box), 0, 0);
    grid->addWidget(pop, 0, 1);
    grid->addWidget(remove, 0, 2);
    grid->addWidget(new QLabel(tr("Rename to"), box), 1, 0);
    grid->addWidget(name, 1, 1, 1, 2);
    grid->addWidget(hint(categories ? tr("Renaming changes the category of every interview that has it.")
                                    : tr("Renaming changes the tag on every tile that carries it."),
                         box),
                    2, 1, 1, 2);

    if (categories) {
        connect(pop, &QComboBox::activated, this, [this] {
            form().reloadPopCat();
            updateSectionStates();
        });
        commitOnEdit(name, [this] { form().changeCatAction(); });
        connect(remove, &QPushButton::clicked, this, [this] { form().deleteCatAction(); });
    } else {
        connect(pop, &QComboBox::activated, this, [this] {
            form().reloadPopTag();
            updateSectionStates();
        });
        commitOnEdit(name, [this] { form().changeTagAction(); });
        connect(remove, &QPushButton::clicked, this, [this] { form().deleteTagAction(); });
    }
    return box;
}

void ProjectEditorDialog::commitOnEdit(QLineEdit* edit, std::function<void()> commit)
{
    // editingFinished comes with Return and with the loss of focus. A field the user has not
    // touched since it was filled commits nothing, so leaving it never changes the project.
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, commit] {
        if (m_filling || !edit->isModified() || !m_controller->documentView())
            return;
        // Cleared first: an alert shown by the commit takes the focus and finishes the editing again.
        edit->setModified(false);
        commit();
        updateSectionStates();
    });
    m_commits.emplace_back(edit, std::move(commit));
}

void ProjectEditorDialog::commitPendingEdits()
{
    for (const auto& [edit, commit] : m_commits) {
        if (edit->isModified()) {
            edit->setModified(false);
            commit();
        }
    }
}

void ProjectEditorDialog::updateSectionStates()
{
    const bool interview = m_interviews->selectedIndex().has_value();
    for (QWidget* w : std::initializer_list<QWidget*>{m_interName, m_interComment, m_datePicker, m_interCat,
                                                      m_deleteInterview, m_speakers, m_addSpeaker})
        w->setEnabled(interview);
    m_removeSpeaker->setEnabled(interview && selectedSpeaker().has_value());
    // The empty first entry is no category (no tag): nothing to rename or delete.
    const bool category = m_catPop->currentIndex() > 0;
    m_catName->setEnabled(category);
    m_deleteCategory->setEnabled(category);
    const bool tag = m_tagPop->currentIndex() > 0;
    m_tagName->setEnabled(tag);
    m_deleteTag->setEnabled(tag);
}

void ProjectEditorDialog::setEditActions(const QList<QAction*>& actions)
{
    m_editMenu->addActions(actions);
    addActions(actions);
    for (QAction* action : actions) {
        // After the window's own handler: whatever the step changed, the form shows it.
        connect(action, &QAction::triggered, this, [this] {
            form().refreshEditor();
            updateSectionStates();
        });
    }
}

bool ProjectEditorDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (!edit)
            edit = watched->findChild<QLineEdit*>();
        const auto* key = static_cast<QKeyEvent*>(event);
        // Not taken by the field: the shortcut goes to the document's Undo or Redo.
        if (edit && ((key->matches(QKeySequence::Undo) && !edit->isUndoAvailable())
                     || (key->matches(QKeySequence::Redo) && !edit->isRedoAvailable())))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ProjectEditorDialog::reject()
{
    // Escape and the close box leave as "Done" does: what was typed is kept, the window told.
    if (m_closing)
        return;
    commitPendingEdits();
    m_controller->saveAndExit();
}

void ProjectEditorDialog::closeEditor()
{
    if (m_closing)
        return;
    m_closing = true;
    done(QDialog::Accepted);
}

// ---- PrefViewView

QLineEdit* ProjectEditorDialog::field(Field which) const
{
    switch (which) {
    case Field::Client:
        return m_client;
    case Field::ProjectName:
        return m_projectName;
    case Field::Phase:
        return m_phase;
    case Field::InterviewName:
        return m_interName;
    case Field::InterviewComment:
        return m_interComment;
    case Field::InterviewCategory:
        return m_interCat->lineEdit();
    case Field::CategoryName:
        return m_catName;
    case Field::TagName:
        return m_tagName;
    }
    return nullptr;
}

QComboBox* ProjectEditorDialog::popup(Popup which) const
{
    switch (which) {
    case Popup::InterviewCategory:
        return m_interCat;
    case Popup::Categories:
        return m_catPop;
    case Popup::Tags:
        return m_tagPop;
    case Popup::Interviews:
        break;
    }
    return nullptr;
}

void ProjectEditorDialog::setFieldText(Field which, const QString& text)
{
    m_filling = true;
    QLineEdit* edit = field(which);
    edit->setText(text); // also clears the modified flag: a shown value is not an edit
    edit->setCursorPosition(0);
    m_filling = false;
}

QString ProjectEditorDialog::fieldText(Field which) const
{
    return field(which)->text();
}

void ProjectEditorDialog::setPopupItems(Popup which, const QStringList& titles)
{
    QComboBox* pop = popup(which);
    if (!pop)
        return;
    m_filling = true;
    pop->clear();
    for (const QString& title : titles) {
        // The empty entry of the category and tag pop-ups reads as a prompt; the interview's own
        // category box shows the empty text it stands for.
        const bool prompt = title.isEmpty() && which != Popup::InterviewCategory;
        pop->addItem(prompt ? (which == Popup::Tags ? tr("Choose a tag") : tr("Choose a category")) : title, title);
    }
    pop->setCurrentIndex(titles.isEmpty() ? -1 : 0);
    if (which == Popup::InterviewCategory)
        pop->lineEdit()->setModified(false);
    m_filling = false;
    updateSectionStates();
}

void ProjectEditorDialog::setInterviewItems(const QList<InterviewItem>& items)
{
    m_interviews->setItems(items);
    updateSectionStates();
}

std::optional<qsizetype> ProjectEditorDialog::selectedIndex(Popup which) const
{
    if (which == Popup::Interviews)
        return m_interviews->selectedIndex();
    const int i = popup(which)->currentIndex();
    return i >= 0 ? std::optional<qsizetype>(i) : std::nullopt;
}

std::optional<QString> ProjectEditorDialog::selectedTitle(Popup which) const
{
    if (which == Popup::Interviews) {
        const std::optional<qsizetype> i = m_interviews->selectedIndex();
        return i ? std::optional<QString>(m_interviews->topLevelItem(int(*i))->text(InterviewList::NameColumn))
                 : std::nullopt;
    }
    QComboBox* pop = popup(which);
    if (pop->currentIndex() < 0)
        return std::nullopt;
    return pop->itemData(pop->currentIndex(), TitleRole).toString();
}

void ProjectEditorDialog::selectIndex(Popup which, qsizetype index)
{
    m_filling = true;
    if (which == Popup::Interviews) {
        m_interviews->selectIndex(index);
    } else {
        QComboBox* pop = popup(which);
        pop->setCurrentIndex(int(index));
        if (pop->isEditable())
            pop->lineEdit()->setModified(false);
    }
    m_filling = false;
    updateSectionStates();
}

void ProjectEditorDialog::setSpeakerItems(const QList<Speaker>& speakers)
{
    m_filling = true;
    m_speakers->clear();
    for (const Speaker& speaker : speakers) {
        auto* item = new QListWidgetItem(speaker.name, m_speakers);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    m_speakers->setCurrentRow(-1);
    m_filling = false;
    updateSectionStates();
}

std::optional<qsizetype> ProjectEditorDialog::selectedSpeaker() const
{
    const QList<QListWidgetItem*> selected = m_speakers->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    return m_speakers->row(selected.first());
}

void ProjectEditorDialog::selectSpeaker(qsizetype index)
{
    m_filling = true;
    m_speakers->setCurrentRow(int(index));
    m_filling = false;
    updateSectionStates();
}

void ProjectEditorDialog::setInterviewDate(const Date& date)
{
    m_filling = true;
    m_datePicker->setDateTime(date.toDateTime().toLocalTime());
    m_givenDate = date;
    m_givenDateShown = m_datePicker->dateTime();
    m_filling = false;
}

Date ProjectEditorDialog::interviewDate() const
{
    // The picker shows minutes; an untouched date keeps its seconds and their fractions.
    const QDateTime shown = m_datePicker->dateTime();
    return shown == m_givenDateShown ? m_givenDate : Date::fromDateTime(shown);
}

} // namespace quorvel
