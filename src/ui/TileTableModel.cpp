#include "ui/TileTableModel.h"

#include "document/Content.h"

#include "ui/SpeakerColors.h"
#include "workspace/ViewController.h"

#include <QPoint>

#include <algorithm>

namespace quorvel {

namespace {

QVariant ranges(const QList<TextRange>& marks)
{
    QList<QPoint> out;
    out.reserve(marks.size());
    for (const TextRange& r : marks)
        out.append(QPoint(int(r.start), int(r.length)));
    return QVariant::fromValue(out);
}

} // namespace

TileTableModel::TileTableModel(ViewController& controller, QObject* parent)
    : AnnouncedRowsModel(parent), m_controller(controller)
{
}

int TileTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant TileTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const qint64 row = index.row();
    // While a removal is announced the project is already shorter than the table.
    const Content* content = m_controller.content();
    if (!content || !content->project() || row >= content->project()->tiles.size())
        return {};
    if (role == TileRowRole)
        return QVariant::fromValue(row);
    if (index.column() == ViewControllerView::TextColumn && (role == SpeakerNameRole || role == SpeakerColorRole)) {
        if (m_controller.isRowHidden(row))
            return {};
        const std::optional<Speaker> speaker = m_controller.speakerCell(row);
        if (role == SpeakerNameRole)
            return speaker ? speaker->name : QStringLiteral("");
        return speaker ? QVariant(speakerColor(speaker->id)) : QVariant();
    }
    switch (index.column()) {
    case ViewControllerView::TextColumn:
    case ViewControllerView::NotesColumn: {
        const std::optional<TextCellData> cell = index.column() == ViewControllerView::TextColumn
                                                     ? m_controller.textCell(row)
                                                     : m_controller.notesCell(row);
        if (!cell)
            return {};
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return cell->text;
        case HighlightRangesRole:
            return ranges(cell->marks);
        case DimmedRole:
            return cell->dimmed;
        default:
            return {};
        }
    }
    case ViewControllerView::CommandsColumn: {
        if (role != BoxTitleRole && role != MergeEnabledRole)
            return {};
        const std::optional<CommandsCellConfig> cell = m_controller.commandsCell(row);
        if (!cell)
            return {};
        if (role == BoxTitleRole)
            return cell->boxTitle.value_or(QString());
        return cell->mergeEnabled;
    }
    default:
        return {};
    }
}

bool TileTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.row() >= rowCount())
        return false;
    // The edit goes through the project's operations; the row is redrawn when they report back.
    if (index.column() == ViewControllerView::TextColumn)
        m_controller.updateTextFromTextField(index.row(), value.toString());
    else if (index.column() == ViewControllerView::NotesColumn)
        m_controller.updateNotesFromTextField(index.row(), value.toString());
    else
        return false;
    return true;
}

Qt::ItemFlags TileTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Text and notes are edited in place; the commands column edits its tags.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren | Qt::ItemIsEditable;
}

QVariant TileTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case ViewControllerView::TextColumn:
        return tr("Text");
    case ViewControllerView::NotesColumn:
        return tr("Notes");
    case ViewControllerView::CommandsColumn:
        return tr("Tile");
    default:
        return {};
    }
}

void TileTableModel::reload()
{
    resetRows(m_controller.numberOfRows());
}

void TileTableModel::announceChangedRows(qint64 first, qint64 last, int columns)
{
    last = std::min<qint64>(last, rowCount() - 1);
    if (first < 0 || first > last)
        return;
    for (int c = 0; c < 3; ++c) {
        if (columns & (1 << c))
            emit dataChanged(index(int(first), c), index(int(last), c));
    }
}

HiddenRowsProxy::HiddenRowsProxy(ViewController& controller, QObject* parent)
    : QSortFilterProxyModel(parent), m_controller(controller)
{
    // Rows change their hidden state only through a filter run, never through an edit.
    setDynamicSortFilter(false);
}

bool HiddenRowsProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    return !m_controller.isRowHidden(sourceRow);
}

} // namespace quorvel
