#pragma once
// Whether a sender can be reached from this computer: it is on loopback or inside the subnet
// of one of the given local IPv4 interface addresses.

#include <QHostAddress>
#include <QList>
#include <QNetworkAddressEntry>

namespace qz::net {

bool IsReachableFrom(const QHostAddress& sender, const QList<QNetworkAddressEntry>& localEntries);
// The same against this computer's interfaces now.
bool IsReachable(const QHostAddress& sender);

}  // namespace qz::net
