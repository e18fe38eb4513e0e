#include "plugins/geolocation/geolocation_linux.h"
#include "support/manual_clock.h"
#include "support/waiting.h"

namespace dg::test {
namespace {

/// The real sources may ask a service on the network.
struct QuietSource final : QGeoPositionInfoSource {
    QuietSource() : QGeoPositionInfoSource(nullptr) {}

    QGeoPositionInfo lastKnownPosition(bool) const override { return {}; }
    PositioningMethods supportedPositioningMethods() const override { return AllPositioningMethods; }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return NoError; }
    void startUpdates() override {}
    void stopUpdates() override {}
    void requestUpdate(int) override {}
};

TEST(Geolocation, GivesThePositionOrFailsInTime)
{
    ManualClock clock;
    QPointer<QuietSource> source;
    const auto geolocation = std::make_shared<PositioningGeolocation>(
        [&] { return std::unique_ptr<QGeoPositionInfoSource>(source = new QuietSource); });
    EXPECT_TRUE(await(geolocation->isServiceEnabled()));

    auto position = geolocation->currentPosition(20s);
    source->positionUpdated({{-6.2, 106.8}, Clock::now()});
    EXPECT_EQ(await(position).latitude, -6.2);
    EXPECT_EQ(await(position).longitude, 106.8);

    position = geolocation->currentPosition(20s);
    source->errorOccurred(QGeoPositionInfoSource::AccessError);
    failureOf<std::runtime_error>(position);

    position = geolocation->currentPosition(20s);
    clock.advance(20s);
    waitForIdle();
    EXPECT_THROW(position.result(), std::runtime_error);
    EXPECT_FALSE(source);

    EXPECT_FALSE(await(std::make_shared<PositioningGeolocation>([] { return nullptr; })->isServiceEnabled()));
}

} // namespace
} // namespace dg::test
