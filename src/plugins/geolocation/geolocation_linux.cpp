/*
 * Gets a position through Qt Positioning, with a new source for each request. Signals and a timer
 * feed one completer, and the waiting task turns its answer into a position or an exception.
 */
#include "plugins/geolocation/geolocation_linux.h"

#include "base/event_loop.h"
#include "plugins/geolocation/system_geolocation.h"

namespace dg {

using Source = QGeoPositionInfoSource;

Task<bool> PositioningGeolocation::isServiceEnabled()
{
    // This source is made only to be asked and goes away on return. A source that supports no
    // positioning method counts as no service.
    const auto source = makeSource_();
    return ready(source && source->supportedPositioningMethods() != Source::NoPositioningMethods);
}

Task<LocationPermission> PositioningGeolocation::checkPermission()
{
    // The desktop has no standing permission to read: it asks the user when a position is wanted.
    return ready(LocationPermission::whileInUse);
}

Task<GeoPosition> PositioningGeolocation::currentPosition(Duration timeLimit)
{
    const auto source = makeSource_();
    if (!source)
        throw std::runtime_error("there is no location service");

    // An empty answer stands for failure, whether it comes from the source's error or from the
    // time limit.
    const Completer<std::optional<GeoPosition>> answer;
    QObject::connect(source.get(), &Source::positionUpdated, [answer](const QGeoPositionInfo& info) {
        // An invalid update is passed over, and the wait goes on.
        if (info.isValid())
            answer.complete(GeoPosition{info.coordinate().latitude(), info.coordinate().longitude()});
    });
    QObject::connect(source.get(), &Source::errorOccurred, [answer] { answer.complete(std::nullopt); });
    Timer limit;
    // Ends the wait even if the source itself stays silent.
    limit.start(timeLimit, [answer] { answer.complete(std::nullopt); });
    source->setPreferredPositioningMethods(Source::AllPositioningMethods);
    source->requestUpdate(int(timeLimit.count()));

    const auto position = co_await answer.task();
    // The source must not be deleted inside its own signal.
    co_await nextTurn();
    if (!position)
        throw std::runtime_error("no position arrived");
    co_return *position;
}

std::shared_ptr<Geolocation> systemGeolocation()
{
    // `createDefaultSource` gives null when Qt finds no usable source, which the methods above
    // test for. There is no parent, so the `unique_ptr` is the sole owner.
    return std::make_shared<PositioningGeolocation>(
        [] { return std::unique_ptr<Source>(Source::createDefaultSource({{"desktopId", "dagangora"}}, nullptr)); });
}

} // namespace dg
