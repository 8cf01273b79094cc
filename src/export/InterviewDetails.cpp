#include "export/InterviewDetails.h"

namespace quorvel {

QString interviewHeading(const ExportedInterview& interview)
{
    return interview.interview ? interview.interview->name : QStringLiteral("(no interview)");
}

QString interviewDetails(const ExportedInterview& interview)
{
    if (!interview.interview)
        return {};
    const Interview& i = *interview.interview;
    QStringList parts{i.date.toDateTime().toLocalTime().date().toString(Qt::ISODate)};
    if (i.category && !i.category->isEmpty())
        parts << *i.category;
    if (i.comment && !i.comment->isEmpty())
        parts << *i.comment;
    return parts.join(QStringLiteral(" · "));
}

} // namespace quorvel
