/*
 * Checks access to the location, then reads the position, and reports a failure of either step as
 * a DeviceFailure with a text for the user.
 */
#include "core/utils/location.h"

#include "base/json.h"
#include "core/errors/failure.h"

namespace dg {

Json EnPosition::toJson() const
{
    // The longitude goes out as "long", a C++ keyword that the member could not be named after.
    return {{"lang", lang}, {"long", longitude}};
}

Task<EnPosition> DeviceLocationService::current()
{
    try {
        co_await requireAccess();
        const GeoPosition position = co_await geolocation_->currentPosition(20s);
        co_return EnPosition{position.latitude, position.longitude};
    } catch (const DeviceFailure&) {
        // Failures from requireAccess already carry their exact reason, which the handler below
        // would replace with the general text.
        throw;
    } catch (...) {
        throw DeviceFailure("Lokasi tidak terdeteksi. Coba lagi di tempat terbuka.");
    }
}

Task<> DeviceLocationService::requireAccess()
{
    if (!co_await geolocation_->isServiceEnabled())
        throw DeviceFailure("Layanan lokasi mati. Nyalakan GPS lalu coba lagi.");

    auto permission = co_await geolocation_->checkPermission();
    // Only a plain denial leads to a request. The answer then passes through the same checks
    // below, so a refusal given just now is reported as well.
    if (permission == LocationPermission::denied)
        permission = co_await geolocation_->requestPermission();
    if (permission == LocationPermission::deniedForever)
        throw DeviceFailure("Izin lokasi ditolak permanen. Buka pengaturan aplikasi untuk mengizinkan lokasi.");
    if (permission == LocationPermission::denied || permission == LocationPermission::unableToDetermine)
        throw DeviceFailure("Izin lokasi ditolak. Absensi membutuhkan lokasi Anda.");
}

} // namespace dg
