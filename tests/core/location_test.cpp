/*
 * Runs the location service over a scripted device and checks the position or the message that a
 * user gets. Each case sets the device's switch, its permissions and the time a fix takes, and
 * also counts how often permission was asked for.
 */
#include "core/utils/location.h"
#include "support/waiting.h"

namespace dg::test {
namespace {

using enum LocationPermission;

struct ScriptedGeolocation final : Geolocation {
    Task<bool> isServiceEnabled() override { return ready(enabled); }
    Task<LocationPermission> checkPermission() override { return ready(held); }
    Task<LocationPermission> requestPermission() override
    {
        ++requests;
        return ready(granted);
    }
    // No time passes here: the scripted duration is only compared with the limit it is given. As
    // this is a coroutine, the exception ends up in the task and surfaces when that is awaited.
    Task<GeoPosition> currentPosition(Duration timeLimit) override
    {
        if (fixTakes > timeLimit)
            throw std::runtime_error("no position");
        co_return GeoPosition{-6.2, 106.8};
    }

    bool enabled = true;
    LocationPermission held = denied;
    LocationPermission granted = denied;
    Duration fixTakes{};
    int requests = 0;
};

} // namespace

TEST(LocationService, GivesThePositionOrSaysWhatIsInTheWay)
{
    const auto refused = "Izin lokasi ditolak. Absensi membutuhkan lokasi Anda.";
    // The columns are enabled, held, granted, time for a fix, expected permission requests and
    // result. A fix of 20s is accepted and one of 21s is too late. With unableToDetermine nothing
    // is asked, although asking would have granted access.
    const std::tuple<bool, LocationPermission, LocationPermission, Duration, int, const char*> cases[]{
        {true, denied, whileInUse, 20s, 1, R"({"lang":-6.2,"long":106.8})"},
        {false, denied, always, 0s, 0, "Layanan lokasi mati. Nyalakan GPS lalu coba lagi."},
        {true, denied, denied, 0s, 1, refused},
        {true, unableToDetermine, always, 0s, 0, refused},
        {true, denied, deniedForever, 0s, 1,
         "Izin lokasi ditolak permanen. Buka pengaturan aplikasi untuk mengizinkan lokasi."},
        {true, always, denied, 21s, 0, "Lokasi tidak terdeteksi. Coba lagi di tempat terbuka."},
    };
    for (const auto& [enabled, held, granted, fixTakes, requests, result] : cases) {
        const auto device = std::make_shared<ScriptedGeolocation>();
        std::tie(device->enabled, device->held, device->granted, device->fixTakes) =
            std::tie(enabled, held, granted, fixTakes);

        auto position = await(attempt(std::make_shared<DeviceLocationService>(device)->current()));

        EXPECT_EQ(position ? QString(dumpJson(position->toJson())) : messageOf(position.error), result);
        EXPECT_EQ(device->requests, requests) << result;
    }
}

} // namespace dg::test
