#pragma once

#include <QPlainTextEdit>
#include <QStyledItemDelegate>

#include <algorithm>

class QAbstractItemView;
class QTextLayout;

namespace quorvel {

// The editor of a text or notes cell: wraps, grows with its text, commits on Return (Shift+Return
// starts a new line) and when it loses the focus, and gives the edit up on Escape.
class GrowingTextEdit final : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit GrowingTextEdit(QWidget* parent = nullptr);
    int heightForText() const;
    // The tile's text as the editor was given it; what differs was typed.
    const QString& givenText() const { return m_given; }
    void setGivenText(const QString& text);
    bool isTyped() const { return toPlainText() != m_given; }

signals:
    void commitRequested();
    void cancelRequested();
    void heightChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_given;
};

// Draws a text or notes cell: wrapped text, the search matches marked, done tiles in grey. The
// row is as high as its text at the column's current width.
class TextCellDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TextCellDelegate(QAbstractItemView* view, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

    static constexpr int margin = 6;
    // The room at the start of a cell that shows the speaker's label, at most a third of the cell.
    static constexpr int speakerRoom = 96;
    static int speakerGutter(int cellWidth) { return std::min(speakerRoom, cellWidth / 3); }
    // The height of text laid out at a width, margins included.
    static int textHeight(const QString& text, const QFont& font, int width);

protected:
    // Tab in the text editor opens the notes of the same tile; Shift+Tab in the notes goes back.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The cell keeps room for a speaker's label (the model gives it a speaker name, maybe empty).
    static bool hasSpeakerRoom(const QModelIndex& index);
    static void paintSpeakerLabel(QPainter* painter, const QRect& room, const QModelIndex& index, const QFont& font);

    QAbstractItemView* m_view;
    mutable QPersistentModelIndex m_editing;
    mutable int m_editorHeight = 0;
};

} // namespace quorvel
