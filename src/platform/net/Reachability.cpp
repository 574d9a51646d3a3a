/*
 * Tells whether a sender is on this computer or on a network directly attached to it, using the
 * interfaces that are up at the moment of the call.
 */
#include "platform/net/Reachability.h"

#include <QNetworkInterface>

namespace qz::net {

bool IsReachableFrom(const QHostAddress& sender, const QList<QNetworkAddressEntry>& localEntries)
{
    if (sender.isLoopback()) {
        return true;
    }
    for (const QNetworkAddressEntry& entry : localEntries) {
        if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol && entry.prefixLength() > 0 &&
            sender.isInSubnet(entry.ip(), entry.prefixLength())) {
            return true;
        }
    }
    return false;
}

bool IsReachable(const QHostAddress& sender)
{
    QList<QNetworkAddressEntry> entries;
    for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
        if (iface.flags().testFlag(QNetworkInterface::IsUp)) {
            entries += iface.addressEntries();
        }
    }
    return IsReachableFrom(sender, entries);
}

}  // namespace qz::net
