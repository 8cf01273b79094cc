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
    const QString verb = m_redo ? QStringLiteral("Redo") : QStringLiteral("Undo");
    const QString name = m_name;
    *this = HiddenReplayReport();
    if (count == 0)
        return {};
    const QString tiles = count == 1 ? QStringLiteral("1 hidden tile") : QStringLiteral("%1 hidden tiles").arg(count);
    if (name.isEmpty())
        return QStringLiteral("%1: changes to %2").arg(verb, tiles);
    return QStringLiteral("%1: %2 of %3").arg(verb, name, tiles);
}

} // namespace quorvel
