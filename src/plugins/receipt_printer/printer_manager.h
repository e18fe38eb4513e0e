#pragma once

#include "plugins/receipt_printer/printer_search.h"
#include "plugins/receipt_printer/printer_socket.h"

namespace dg {

enum class PrinterType { network, bluetooth };

struct NetworkPrinterInput {
    QString host;
    Duration timeout = 5s;
};

struct BluetoothPrinterInput {
    QString name;
};

using PrinterInput = std::variant<NetworkPrinterInput, BluetoothPrinterInput>;

/// Where network printers are to be found.
struct PrinterNetwork {
    /// The addresses that a search tries.
    std::function<Hosts()> hosts = loopbackHosts;
    quint16 port = 9100;
};

/// The one connection to a receipt printer, and the search for printers. Bluetooth is not supported: no such printer
/// is ever found or connected.
class PrinterManager : public Shared {
public:
    explicit PrinterManager(PrinterNetwork network = {}) : network_(std::move(network)) {}

    Task<bool> connect(const PrinterInput& input);
    void disconnect(PrinterType type);
    /// True once every byte has left the socket.
    Task<bool> send(PrinterType type, const QByteArray& bytes);
    bool isConnected(PrinterType type) const { return type == PrinterType::network && socket_ && socket_->isOpen(); }
    [[nodiscard]] Subscription discover(PrinterType type, DiscoveryListener listener) const;

private:
    PrinterNetwork network_;
    std::optional<PrinterSocket> socket_;
};

} // namespace dg
