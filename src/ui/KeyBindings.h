#pragma once

#include <QKeySequence>
#include <QList>

#include <initializer_list>

namespace quorvel {

// The platform's bindings of a standard key, followed by those of `usual` it lacks, each once: a
// key listed twice on one action, or on two actions of a window, makes Qt run neither.
QList<QKeySequence> keyBindingsWith(QKeySequence::StandardKey key, std::initializer_list<QKeySequence> usual);

// "Star (Ctrl+B)": an action's name and first shortcut, as tooltips show them.
QString withShortcut(const QString& text, const QKeySequence& key);

} // namespace quorvel
