#pragma once

#include <QDialog>
#include <QStringList>

#include <optional>

class QCompleter;
class QDialogButtonBox;
class QLineEdit;

namespace quorvel {

// Asks for one tag to put on the selected tiles: a line with completion from the project's tags
// (any part of a tag, any case), OK and Cancel.
class TagPrompt final : public QDialog {
    Q_OBJECT
public:
    TagPrompt(qsizetype tileCount, const QStringList& tags, QWidget* parent = nullptr);

    QLineEdit* lineEdit() const { return m_edit; }
    QCompleter* completer() const { return m_completer; }
    // The tag typed, without surrounding spaces; empty when there is none.
    QString tag() const;

    // Runs the prompt; none when it was cancelled or left empty.
    static std::optional<QString> ask(QWidget* parent, qsizetype tileCount, const QStringList& tags);

private:
    QLineEdit* m_edit;
    QCompleter* m_completer;
    QDialogButtonBox* m_buttons;
};

} // namespace quorvel
