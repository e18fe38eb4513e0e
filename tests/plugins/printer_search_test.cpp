#include "plugins/receipt_printer/printer_manager.h"
#include "sandbox/printer.h"
#include "support/waiting.h"

namespace dg::test {
namespace {

Hosts hostsOf(const QStringList& addresses)
{
    return {addresses.begin(), addresses.end()};
}

TEST(PrinterSearch, TriesOnlyTheNeighboursOfPrivateAddresses)
{
    EXPECT_TRUE(neighboursOf(hostsOf({"127.0.0.1", "8.8.8.8", "169.254.3.4", "172.32.0.1", "100.64.0.1", "fd00::1"}))
                    .isEmpty());

    const Hosts hosts = neighboursOf(hostsOf({"192.168.1.7", "192.168.1.8", "10.2.3.254", "172.31.0.1"}));
    EXPECT_EQ(hosts.size(), 252 + 253 + 253);
    for (const QHostAddress& host : hostsOf({"192.168.1.1", "192.168.1.254", "10.2.3.253", "172.31.0.2"}))
        EXPECT_EQ(hosts.count(host), 1) << qPrintable(host.toString());
    for (const QHostAddress& host : hostsOf({"192.168.1.0", "192.168.1.8", "192.168.1.255"}))
        EXPECT_FALSE(hosts.contains(host)) << qPrintable(host.toString());
}

class PrinterDiscovery : public testing::Test {
protected:
    static Hosts manyLoopbackHosts()
    {
        Hosts hosts;
        for (quint32 last = 200; last > 0; --last)
            hosts.append(QHostAddress(0x7F000000 | last));
        return hosts;
    }

    sandbox::Printer printer;
    PrinterManager manager{{.hosts = manyLoopbackHosts, .port = printer.port()}};
    QStringList events;
    DiscoveryListener listener{[this](const FoundPrinter& found) { events.append(found.address); },
                               [this] { events.append("done"); }, [this] { events.append("error"); }};
};

TEST_F(PrinterDiscovery, ReportsTheHostThatAcceptsAndSendsItNothing)
{
    const Subscription search = manager.discover(PrinterType::network, listener);
    waitForIdle();
    EXPECT_EQ(events.join(' '), "127.0.0.1 done");
    EXPECT_EQ(printer.connections, 1);
    EXPECT_TRUE(printer.receipts.empty());
}

TEST_F(PrinterDiscovery, FindsNothingOnBluetooth)
{
    const Subscription search = manager.discover(PrinterType::bluetooth, listener);
    EXPECT_TRUE(events.isEmpty());
    waitForIdle();
    EXPECT_EQ(events.join(' '), "done");
}

TEST_F(PrinterDiscovery, FallsSilentWhenItsListenerDropsIt)
{
    Subscription search;
    listener.onFound = [&](const FoundPrinter&) { search.reset(); };
    search = manager.discover(PrinterType::network, listener);
    waitForIdle();
    EXPECT_FALSE(search);
    EXPECT_TRUE(events.isEmpty());
}

} // namespace
} // namespace dg::test
