#pragma once

#include <QString>
#include <QUrl>

namespace quorvel {

// Whether a service address may carry what we send it (an API key, the user's recordings):
// https, or plain http to this machine only (a loopback address or "localhost"), which is what
// tests and a local relay use. Addresses come from hidden preferences that anyone who can edit
// the preferences file may set; a plain http address elsewhere would put the key on the wire.
bool isSecureServiceAddress(const QUrl& address);

// The reason an address is refused, for the user: "https is required for … (http://…)".
QString insecureAddressReason(const QString& what, const QUrl& address);

} // namespace quorvel
