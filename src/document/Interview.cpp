#include "document/Interview.h"

#include <QCoreApplication>

namespace quorvel {

QString defaultSpeakerName(qsizetype position)
{
    return QCoreApplication::translate("quorvel::Interview", "Speaker %1").arg(position);
}

QList<Speaker> Interview::defaultSpeakers()
{
    return {Speaker{1, defaultSpeakerName(1)}, Speaker{2, defaultSpeakerName(2)}};
}

} // namespace quorvel
