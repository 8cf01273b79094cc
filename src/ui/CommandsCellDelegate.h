#pragma once

#include "workspace/TableCellCommands.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAbstractItemView;

namespace quorvel {

class Content;

// The commands column of the tile table: the box title, five command segments (star, copy, delete,
// add after, merge with the previous tile) and the tags as chips. Every row is painted; only the
// row whose tags are being edited gets a widget, a TagField.
//
// Reads TileRowRole, BoxTitleRole and MergeEnabledRole from the model (TileTableRoles.h); the
// star, copy and tags come from the tile itself. The column must be editable (Qt::ItemIsEditable)
// for a click on the chips to open the editor; its model data is never written: edits go to the
// tile through TableCellCommands.
class CommandsCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CommandsCellDelegate(QObject* parent = nullptr);
    ~CommandsCellDelegate() override;

    void setContent(Content* content) { m_content = content; }
    Content* content() const { return m_content; }
    // What each segment (in TableCellCommands::Segment order) and the tag area say when the pointer
    // rests on them: the command and its key.
    void setToolTips(const QStringList& segments, const QString& tags)
    {
        m_segmentToolTips = segments;
        m_tagsToolTip = tags;
    }
    // The tooltip at pos in a cell painted in `cell` with `font`; empty over nothing of ours.
    QString toolTipAt(const QRect& cell, const QFont& font, const QModelIndex& index, QPoint pos) const;
    // Ends the window's text editing, so that a pending edit is committed before a merge.
    void setCommitPendingEdit(std::function<void()> hook) { m_commitPendingEdit = std::move(hook); }

    struct CellLayout {
        QRect title;
        QRect timecode; // the right end of the title line, where a tile with audio shows its start
        std::array<QRect, 5> segments; // in TableCellCommands::Segment order
        QRect chips;
    };
    // Where the parts of a cell lie, for a cell rectangle and the tags it shows.
    static CellLayout cellLayout(const QRect& cell, const QFont& font, const QStringList& tags);
    // The symbol of each segment for this tile; empty when the row is no tile.
    QStringList segmentSymbols(qint64 row) const;
    // The tile's start as "HH:MM:SS" when its interview has audio; none otherwise.
    std::optional<QString> timecode(qint64 row) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

signals:
    // A click on a row's timecode: play from there.
    void timecodeClicked(qint64 row);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    // What a press landed on.
    struct Target {
        enum Kind { None, Segment, ChipCross, Chips, Timecode } kind = None;
        int which = -1;
        friend bool operator==(const Target&, const Target&) = default;
    };
    Target targetAt(const QRect& cell, const QFont& font, const QModelIndex& index, QPoint pos) const;
    void act(const Target& target, const QModelIndex& index, QAbstractItemView* view);
    std::optional<TableCellCommands::Display> display(const QModelIndex& index) const;
    std::optional<TableCellCommands::Display> display(qint64 row) const;
    // Hover feedback needs every mouse move over the view, not only clicks.
    void watchView(const QWidget* widget) const;

    Content* m_content = nullptr;
    std::function<void()> m_commitPendingEdit;
    QStringList m_segmentToolTips;
    QString m_tagsToolTip;
    // The logic of the row acted on last; it also carries the deferred merge. Mutable because the
    // view commits an editor's tags through the const setModelData.
    mutable TableCellCommands m_commands;
    QPersistentModelIndex m_pressIndex;
    Target m_pressTarget;
    // Held as a plain object: see eventFilter.
    mutable QPointer<QObject> m_watched;
    QPersistentModelIndex m_hoverIndex;
    int m_hoverSegment = -1;
};

} // namespace quorvel
