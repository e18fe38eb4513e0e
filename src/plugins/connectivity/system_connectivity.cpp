/*
 * Answers whether there is a network from Qt's reachability, kept in one observable that both
 * methods read. The Qt backend is attached on first use, a turn of the event loop later, and not
 * on construction.
 */
#include "plugins/connectivity/system_connectivity.h"

#include "base/event_loop.h"

#include <QNetworkInformation>

namespace dg {
namespace {

class SystemConnectivity final : public Connectivity {
public:
    Task<bool> hasNetwork() override
    {
        co_await nextTurn();
        attach();
        co_return connected_();
    }

    Subscription onChanged(std::function<void(bool)> listener) override
    {
        post(&context_, [this] { attach(); });
        return connected_.listen([this, listener = std::move(listener)] { listener(connected_()); });
    }

private:
    // Runs its work once. If no backend loads, it is not tried again and `connected_` stays true.
    void attach()
    {
        // The default backend fails where NetworkManager is not running.
        if (std::exchange(attached_, true)
            || !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
            return;
        const auto* system = QNetworkInformation::instance();
        const auto read = [this, system] {
            // Only a plain `Disconnected` counts as no network; an unknown or merely local reach
            // counts as one.
            connected_ = system->reachability() != QNetworkInformation::Reachability::Disconnected;
        };
        QObject::connect(system, &QNetworkInformation::reachabilityChanged, &context_, read);
        // The signal tells of later changes only, so the present state is read here.
        read();
    }

    bool attached_ = false;
    Observable<bool> connected_{true};
    // Declared last and so destroyed first, which cuts the connection before the observable it
    // writes to is gone.
    QObject context_;
};

} // namespace

std::shared_ptr<Connectivity> systemConnectivity()
{
    return std::make_shared<SystemConnectivity>();
}

} // namespace dg
