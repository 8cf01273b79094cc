#pragma once

#include <QFont>
#include <QList>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QCompleter;
class QKeyEvent;
class QLineEdit;
class QPainter;
class QStringListModel;

namespace quorvel {

// A token field: the tags as rounded chips, each with a small × that removes it, followed by a
// line edit for the next tag. While completions are offered the best one is highlighted, and
// Return or Tab takes it; with none highlighted (Up past the first, or Escape closes the list)
// Return or a comma turns the typed text into a chip. Each chip added that way is confirmed at
// once and the field stays open for the next; an empty Return or Escape leaves it. Backspace in
// an empty edit removes the last chip. A tile may carry a tag twice, so duplicates stay.
//
// The static painter draws the very same chips without a widget, so a table can show every row
// cheaply and open a TagField only on the row being edited.
class TagField : public QWidget {
    Q_OBJECT
public:
    // Given what is typed, the tags to offer; an empty first entry (the logic's own) is skipped.
    using Completions = std::function<QStringList(const QString& substring)>;

    explicit TagField(QWidget* parent = nullptr);

    QStringList tags() const { return m_tags; }
    // Shows these tags; not a user edit, so no signal.
    void setTags(const QStringList& tags);
    // The tags differ from those last set or confirmed.
    bool isModified() const { return m_tags != m_baseline; }
    void setCompletions(Completions completions) { m_completions = std::move(completions); }

    QLineEdit* lineEdit() const { return m_edit; }
    QCompleter* completer() const { return m_completer; }
    // Where chip i's × is, in this widget's coordinates.
    QRect closeButtonRect(int i) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

    // Chips of `tags` laid out in `rect` with the painter's font, wrapping to further lines.
    static void paintChips(QPainter* painter, const QRect& rect, const QStringList& tags, const QPalette& palette);
    // The size the chips need at this width; at least one line, so an empty list stays clickable.
    static QSize chipsSizeHint(int width, const QStringList& tags, const QFont& font = QFont());
    static QSize chipsSizeHint(int width, const QStringList& tags, const QFontMetrics& metrics);
    // The chip whose × is at pos, for chips painted by paintChips in rect with this font.
    static std::optional<int> closeButtonAt(const QRect& rect, const QStringList& tags, const QFont& font, QPoint pos);

Q_SIGNALS:
    // The user changed the list: a chip added or removed.
    void tagsEdited(const QStringList& tags);
    // A chip was added by Return, Tab or a click on an offer: the tags are to be stored, and the
    // field stays open for the next one.
    void tagsConfirmed();
    // An empty Return, or the focus left the field after a change: the tags are to be stored.
    void editingFinished();
    // Escape, or the focus left the field with nothing changed.
    void editingAbandoned();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Layout {
        QList<QRect> chips;
        QList<QRect> closes;
        QRect edit; // empty when no edit is laid out
        int height = 0;
    };
    static Layout layout(const QFontMetrics& metrics, const QRect& area, const QStringList& tags, int editMinWidth);
    static void paintLayout(QPainter* painter, const Layout& layout, const QStringList& tags, const QPalette& palette);

    QRect chipArea() const;
    void relayout();
    void changeTags(QStringList tags);
    // Turns the typed text into chips (a comma separates several); true when any was added.
    bool takeTypedText(bool all);
    // Return: the offer highlighted in the popup, or else the typed text, becomes a chip and is
    // confirmed; with neither, the editing ends.
    void confirm();
    // Keys that reach the completion list while it is open.
    bool popupKey(QKeyEvent* key);
    void takeOffer(const QString& tag);
    void finish(bool confirmed);
    void refreshCompletions(const QString& text);

    QStringList m_tags;
    QStringList m_baseline;
    QLineEdit* m_edit;
    QCompleter* m_completer;
    QStringListModel* m_completionModel;
    Completions m_completions;
    Layout m_layout;
    // Set once the field has reported the end of the editing, until the user goes on, so closing
    // the editor (which takes the focus away) does not end it a second time.
    bool m_finished = false;
};

} // namespace quorvel
