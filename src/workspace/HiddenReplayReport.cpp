#include "workspace/HiddenReplayReport.h"

namespace quorvel {

void HiddenReplayReport::begin(bool redo, const QString& actionName)
{
    if (m_active)
        return;
    m_active = true;
    m_redo = redo;
    m_name = actionName;
}

QString HiddenReplayReport::take()
{
    const qint64 count = m_changed.size() + m_removed;
    const QString verb = m_redo ? tr("Redo") : tr("Undo");
    const QString name = m_name;
    *this = HiddenReplayReport();
    if (count == 0)
        return {};
    const QString tiles = tr("%Ln hidden tile(s)", nullptr, int(count));
    if (name.isEmpty())
        return tr("%1: changes to %2").arg(verb, tiles);
    return tr("%1: %2 of %3").arg(verb, name, tiles);
}

} // namespace quorvel
