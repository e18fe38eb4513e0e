/*
 * Finds network printers by trying a TCP connection to each candidate address. A `Search` starts
 * its coroutine on construction and shares one host list among several lanes, each of which owns a
 * socket and takes the next host when it is free. Accepted hosts are posted to the listener one by
 * one, and the end is reported after the last lane has finished. The subscription returned by
 * `searchPrinters` owns the `Search`, while the functions for hosts supply the list it starts
 * from.
 */
#include "plugins/receipt_printer/printer_search.h"

#include "base/event_loop.h"
#include "plugins/receipt_printer/printer_socket.h"

#include <QNetworkInterface>

#include <list>

namespace dg {
namespace {

constexpr Duration probeTimeout = 2s;
constexpr qsizetype mostRounds = 6;
constexpr qsizetype fewestLanes = 64;

bool isPrivate(const QHostAddress& address)
{
    return std::ranges::any_of(std::array{"10.0.0.0/8", "172.16.0.0/12", "192.168.0.0/16"},
                               [&](const char* range) { return address.isInSubnet(QHostAddress::parseSubnet(range)); });
}

/// Several lanes take hosts from one list, since most addresses answer only by timing out.
class Search final : public QObject {
public:
    Search(Hosts hosts, quint16 port, DiscoveryListener listener)
        : hosts_(std::move(hosts)), port_(port), listener_(std::move(listener))
    {
        spawn(run());
    }

private:
    Task<> run()
    {
        // Gives the caller a turn to store the subscription before the listener can hear anything,
        // even when the host list is empty.
        co_await nextTurn();
        // With 508 hosts this wants 508 / 6 + 1 = 85 lanes, so none needs more than six probes: 6
        // × 2 s is the twelve-second limit. With 254 hosts the minimum of 64 lanes wins, and four
        // rounds are enough.
        const qsizetype wanted = std::max(fewestLanes, hosts_.size() / mostRounds + 1);
        std::vector<Task<>> lanes;
        for (qsizetype count = std::min(wanted, hosts_.size()); count > 0; --count)
            lanes.push_back(probeHosts(sockets_.emplace(sockets_.end())));
        for (const Task<>& lane : lanes)
            co_await lane;
        // A copy, since the listener may delete this search.
        std::function(starved_ ? listener_.onError : listener_.onDone)();
    }

    Task<> probeHosts(std::list<PrinterSocket>::iterator socket)
    {
        while (!hosts_.isEmpty()) {
            const QString host = hosts_.takeFirst().toString();
            const bool accepted = co_await socket->open(host, port_, probeTimeout);
            // One shortage in one lane is enough to end the whole search with `onError`, since
            // hosts may then have been missed.
            starved_ |= socket->lacksResources();
            socket->close();
            if (accepted) {
                // Posted with its own copies of the callback and the host, so a listener that
                // drops the search does not destroy this lane in the middle of a step.
                post(this, [onFound = listener_.onFound, host] { onFound({.address = host}); });
                co_await nextTurn();
            }
        }
    }

    Hosts hosts_;
    quint16 port_;
    DiscoveryListener listener_;
    bool starved_ = false;
    // A list, because the lanes hold iterators that must stay valid while further sockets are
    // added.
    std::list<PrinterSocket> sockets_;
};

} // namespace

Hosts neighboursOf(const Hosts& own)
{
    Hosts hosts;
    std::set<quint32> networks;
    for (const QHostAddress& address : own) {
        const quint32 network = address.toIPv4Address() & 0xFFFFFF00;
        if (!isPrivate(address) || !networks.insert(network).second)
            continue;
        // Leaves out .0 and .255, the network and broadcast addresses of a /24.
        for (quint32 last = 1; last < 255; ++last) {
            if (const QHostAddress host(network | last); !own.contains(host))
                hosts.append(host);
        }
    }
    return hosts;
}

Hosts localNetworkHosts()
{
    return neighboursOf(QNetworkInterface::allAddresses());
}

Hosts loopbackHosts()
{
    return {QHostAddress(QHostAddress::LocalHost)};
}

Subscription searchPrinters(Hosts hosts, quint16 port, DiscoveryListener listener)
{
    return std::make_shared<Search>(std::move(hosts), port, std::move(listener));
}

} // namespace dg
