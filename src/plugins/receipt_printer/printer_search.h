#pragma once

#include "base/observable.h"

#include <QHostAddress>

namespace dg {

using Hosts = QList<QHostAddress>;

/// The other hosts of the /24 around each private IPv4 address among `own`.
Hosts neighboursOf(const Hosts& own);
/// The neighbours of this machine.
Hosts localNetworkHosts();
Hosts loopbackHosts();

struct FoundPrinter {
    /// Empty for a network printer, which does not tell its name.
    QString name;
    QString address;
};

/// Hears a search, always from the event loop. It ends with one call of `onDone` or `onError`.
struct DiscoveryListener {
    std::function<void(FoundPrinter)> onFound;
    std::function<void()> onDone;
    std::function<void()> onError;
};

/// Reports the hosts that accept a connection on the port, and sends them nothing. It takes at most twelve seconds,
/// and stops when the subscription is dropped, which the listener may do too.
[[nodiscard]] Subscription searchPrinters(Hosts hosts, quint16 port, DiscoveryListener listener);

} // namespace dg
