#pragma once

#include <QCoreApplication>
#include <QSet>
#include <QString>

namespace quorvel {

// What an undo or a redo did to tiles the filter hides, gathered while the step runs, so the
// window can say so ("Undo: tags of 1 hidden tile") instead of changing them out of sight.
class HiddenReplayReport {
    Q_DECLARE_TR_FUNCTIONS(HiddenReplayReport)

public:
    // The first call of a replay names it; later calls of the same replay add to it.
    void begin(bool redo, const QString& actionName);
    bool isActive() const { return m_active; }
    // A hidden tile changed in place (counted once however often it changes).
    void changed(qint64 index) { m_changed.insert(index); }
    // Hidden tiles left the list.
    void removed(qint64 count) { m_removed += count; }
    // The message for the replay gathered so far (empty when no hidden tile was touched), and a
    // fresh start for the next one.
    QString take();

private:
    bool m_active = false;
    bool m_redo = false;
    QString m_name;
    QSet<qint64> m_changed;
    qint64 m_removed = 0;
};

} // namespace quorvel
