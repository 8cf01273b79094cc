#include "platform/ServiceAddress.h"

#include <QCoreApplication>
#include <QHostAddress>

namespace quorvel {

bool isSecureServiceAddress(const QUrl& address)
{
    if (!address.isValid())
        return false;
    const QString scheme = address.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return !address.host().isEmpty();
    if (scheme != QLatin1String("http"))
        return false;
    const QString host = address.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress ip(host);
    return !ip.isNull() && ip.isLoopback();
}

QString insecureAddressReason(const QString& what, const QUrl& address)
{
    return QCoreApplication::translate("ServiceAddress", "%1 must use https (or be on this machine): %2")
        .arg(what, address.toDisplayString(QUrl::RemoveUserInfo));
}

} // namespace quorvel
