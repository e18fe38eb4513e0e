/*
 * Connects to network printers, sends bytes to them and starts searches. One socket, made at the
 * first connect, serves the later ones too.
 */
#include "plugins/receipt_printer/printer_manager.h"

namespace dg {
namespace {

// A printer that is out of paper stops reading.
constexpr Duration sendTimeout = 30s;

} // namespace

Task<bool> PrinterManager::connect(const PrinterInput& input)
{
    const auto* printer = std::get_if<NetworkPrinterInput>(&input);
    // Any other kind of printer is answered with false.
    if (!printer)
        return ready(false);
    if (!socket_)
        socket_.emplace();
    // The host and the timeout come from the input, the port from `network_`.
    return socket_->open(printer->host, network_.port, printer->timeout);
}

void PrinterManager::disconnect(PrinterType type)
{
    if (type == PrinterType::network && socket_)
        socket_->close();
}

Task<bool> PrinterManager::send(PrinterType type, const QByteArray& bytes)
{
    // The socket is used without a check of its own, so `isConnected` may be true only while there
    // is one.
    return isConnected(type) ? socket_->write(bytes, sendTimeout) : ready(false);
}

Subscription PrinterManager::discover(PrinterType type, DiscoveryListener listener) const
{
    // Other types search with an empty host list.
    return searchPrinters(type == PrinterType::network ? network_.hosts() : Hosts(), network_.port,
                          std::move(listener));
}

} // namespace dg
