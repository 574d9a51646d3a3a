#pragma once
// Handles a mixer's announcement: keeps the device grid and the device table up to date, tells
// the user once about a mixer that cannot be reached or sits in its boot loader, and offers to
// connect to a new mixer while none is on line.

#include <QByteArray>
#include <QString>

namespace qz {

struct ConnectContext;

void UDP_DeviceAnnounce(ConnectContext& ctx, const QString& hostAddress, const QByteArray& msg,
                        bool isReachable);

}  // namespace qz
