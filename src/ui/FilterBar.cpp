#include "ui/FilterBar.h"

#include "ui/CaptionLabel.h"
#include "ui/SymbolIcons.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace quorvel {

namespace {

// What an item of the speaker pop-up stands for: every speaker, a name, or no speaker.
enum SpeakerItemKind { AllSpeakers, NamedSpeaker, NoSpeaker };
constexpr int SpeakerKindRole = Qt::UserRole;
constexpr int SpeakerItemNameRole = Qt::UserRole + 1;

int speakerItem(const QComboBox* combo, const std::optional<Content::SpeakerChoice>& choice)
{
    for (int i = 0; i < combo->count(); ++i) {
        const int kind = combo->itemData(i, SpeakerKindRole).toInt();
        if (!choice ? kind == AllSpeakers
                    : choice->name ? kind == NamedSpeaker && combo->itemData(i, SpeakerItemNameRole).toString() == *choice->name
                                   : kind == NoSpeaker)
            return i;
    }
    return -1;
}

// One icon that is outlined while its toggle is off and filled while it is on.
QIcon toggleIcon(const QIcon& off, const QIcon& on)
{
    QIcon icon;
    for (int size : {20, 40}) {
        icon.addPixmap(off.pixmap(size, size), QIcon::Normal, QIcon::Off);
        icon.addPixmap(on.pixmap(size, size), QIcon::Normal, QIcon::On);
    }
    return icon;
}

// A filter that is on shows it with a frame as well as with its picture, so the bar tells at a
// glance why tiles are missing.
const char* const activeFilterStyle =
    "QToolButton:checked, QToolButton[filterOn=\"true\"] {"
    " background-color: rgba(47, 110, 200, 45); border: 1px solid rgba(47, 110, 200, 200);"
    " border-radius: 4px; }";

} // namespace

FilterBar::FilterBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("filtersCustomView"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xf0, 0xf0, 0xf0));
    setPalette(pal);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 6, 10, 6);
    row->setSpacing(6);

    auto makePopup = [this, row](const QString& caption, const QString& name) {
        row->addWidget(captionLabel(caption, this));
        auto* combo = new QComboBox(this);
        combo->setObjectName(name);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        combo->setMinimumContentsLength(10);
        connect(combo, &QComboBox::activated, this, &FilterBar::filterChanged);
        row->addWidget(combo);
        row->addSpacing(8);
        return combo;
    };
    m_popInterviews = makePopup(tr("Interview"), QStringLiteral("popInterviews"));
    m_popCategories = makePopup(tr("Category"), QStringLiteral("popCategories"));
    m_popTags = makePopup(tr("Tag"), QStringLiteral("popTags"));
    m_popSpeakers = makePopup(tr("Speaker"), QStringLiteral("popSpeakers"));
    setSpeakerEntries({});

    auto makeButton = [this, row](const QString& symbol, const QString& tip, const QString& name, bool checkable) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setIcon(symbolIcon(symbol));
        b->setIconSize(QSize(20, 20));
        b->setToolTip(tip);
        b->setCheckable(checkable);
        b->setAutoRaise(true);
        row->addWidget(b);
        return b;
    };
    m_btnStar = makeButton(QStringLiteral("star"), tr("Starred tiles only"), QStringLiteral("btnStar"), true);
    m_btnStar->setIcon(toggleIcon(symbolIcon(QStringLiteral("star")), symbolIcon(QStringLiteral("star.fill"))));
    m_btnNotes = makeButton(QStringLiteral("note.text"), tr("Tiles with notes only"), QStringLiteral("btnNotes"), true);
    m_btnNotes->setIcon(toggleIcon(bundledSymbolIcon(QStringLiteral("note.text")),
                                   bundledSymbolIcon(QStringLiteral("note.text.fill"))));
    m_btnCheck = makeButton(QStringLiteral("checkmark.circle"),
                            tr("Done tiles: all, only done, or none done (click to change)"),
                            QStringLiteral("btnCheck"), false);
    for (QToolButton* b : {m_btnStar, m_btnNotes, m_btnCheck})
        b->setStyleSheet(QString::fromLatin1(activeFilterStyle));
    connect(m_btnStar, &QToolButton::toggled, this, &FilterBar::filterChanged);
    connect(m_btnNotes, &QToolButton::toggled, this, &FilterBar::filterChanged);
    connect(m_btnCheck, &QToolButton::clicked, this, &FilterBar::doneButtonClicked);

    row->addStretch();
    m_countLbl = new QLabel(this);
    m_countLbl->setObjectName(QStringLiteral("countLbl"));
    m_countLbl->setToolTip(tr("Tiles shown (all tiles)"));
    // Room for the widest count, so the bar does not shift as the count changes.
    m_countLbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_countLbl->setMinimumWidth(m_countLbl->fontMetrics().horizontalAdvance(QStringLiteral("888888 (888888)")));
    row->addWidget(m_countLbl);
}

QComboBox* FilterBar::popup(Popup which) const
{
    switch (which) {
    case Popup::Interviews:
        return m_popInterviews;
    case Popup::Categories:
        return m_popCategories;
    case Popup::Tags:
        return m_popTags;
    }
    return nullptr;
}

void FilterBar::setPopupTitles(Popup which, const QStringList& titles)
{
    QComboBox* combo = popup(which);
    const QSignalBlocker block(combo);
    combo->clear();
    const QString firstTitles[] = {tr("All interviews"), tr("All categories"), tr("All tags")};
    for (qsizetype i = 0; i < titles.size(); ++i) {
        const QString& title = titles.at(i);
        // The empty title means no filter; the pop-up says so in words.
        const QString shown = title.isEmpty() ? firstTitles[int(which)] : title;
        combo->addItem(shown, title);
    }
    // Like a pop-up button, a refilled list shows its first item until a choice is made again.
    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
}

std::optional<QString> FilterBar::selectedPopupTitle(Popup which) const
{
    const QComboBox* combo = popup(which);
    if (combo->currentIndex() < 0)
        return std::nullopt;
    return combo->currentData().toString();
}

void FilterBar::selectPopupTitle(Popup which, const QString& title)
{
    QComboBox* combo = popup(which);
    const QSignalBlocker block(combo);
    combo->setCurrentIndex(combo->findData(title));
}

void FilterBar::setSpeakerEntries(const QList<Content::SpeakerCount>& entries)
{
    const QSignalBlocker block(m_popSpeakers);
    m_popSpeakers->clear();
    m_popSpeakers->addItem(tr("All speakers"), int(AllSpeakers));
    for (const Content::SpeakerCount& entry : entries) {
        const QString name = entry.choice.name ? *entry.choice.name : tr("No speaker");
        m_popSpeakers->addItem(QStringLiteral("%1 (%2)").arg(name).arg(entry.tiles),
                               int(entry.choice.name ? NamedSpeaker : NoSpeaker));
        if (entry.choice.name)
            m_popSpeakers->setItemData(m_popSpeakers->count() - 1, *entry.choice.name, SpeakerItemNameRole);
    }
    m_popSpeakers->setCurrentIndex(0);
}

std::optional<Content::SpeakerChoice> FilterBar::selectedSpeaker() const
{
    const int i = m_popSpeakers->currentIndex();
    if (i < 0)
        return std::nullopt;
    switch (m_popSpeakers->itemData(i, SpeakerKindRole).toInt()) {
    case NamedSpeaker:
        return Content::SpeakerChoice{m_popSpeakers->itemData(i, SpeakerItemNameRole).toString()};
    case NoSpeaker:
        return Content::SpeakerChoice{};
    default:
        return std::nullopt;
    }
}

void FilterBar::selectSpeaker(const std::optional<Content::SpeakerChoice>& choice)
{
    const QSignalBlocker block(m_popSpeakers);
    m_popSpeakers->setCurrentIndex(speakerItem(m_popSpeakers, choice));
}

bool FilterBar::isStarFilterOn() const { return m_btnStar->isChecked(); }
bool FilterBar::isNotesFilterOn() const { return m_btnNotes->isChecked(); }

void FilterBar::setDoneButtonSymbol(const QString& symbolName)
{
    m_btnCheck->setIcon(symbolIcon(symbolName));
    m_btnCheck->setProperty("symbol", symbolName);
    // Off is the plain circle; both other states filter.
    const bool on = symbolName != QStringLiteral("checkmark.circle");
    if (m_btnCheck->property("filterOn").toBool() != on) {
        m_btnCheck->setProperty("filterOn", on);
        // A style sheet reads dynamic properties only when the widget is polished again.
        m_btnCheck->style()->unpolish(m_btnCheck);
        m_btnCheck->style()->polish(m_btnCheck);
        m_btnCheck->update();
    }
}

void FilterBar::setCountLabel(const QString& text) { m_countLbl->setText(text); }

} // namespace quorvel
