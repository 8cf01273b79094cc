#include "workspace/Btn3states.h"

namespace quorvel {

QString Btn3states::click()
{
    switch (state3) {
    case State3::off: state3 = State3::include; break;
    case State3::include: state3 = State3::exclude; break;
    case State3::exclude: state3 = State3::off; break;
    }
    return symbolName();
}

QString Btn3states::symbolName() const
{
    switch (state3) {
    case State3::include: return QStringLiteral("checkmark.circle.fill");
    case State3::exclude: return QStringLiteral("checkmark.circle.badge.xmark.fill");
    case State3::off: break;
    }
    return QStringLiteral("checkmark.circle");
}

Content::DoneFilter Btn3states::doneFilter() const
{
    switch (state3) {
    case State3::include: return Content::DoneFilter::Include;
    case State3::exclude: return Content::DoneFilter::Exclude;
    case State3::off: break;
    }
    return Content::DoneFilter::Off;
}

} // namespace quorvel
