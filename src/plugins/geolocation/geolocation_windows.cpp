/*
 * Reads the location through the Windows Location API and the privacy switches. The API's report
 * status and the switches together make up the permission, while positions come from polling for a
 * report. The waits are coroutine delays, so the thread is free between two polls.
 */
#include "plugins/geolocation/system_geolocation.h"

#include "plugins/permissions/consent_windows.h"

#include <initguid.h>
#include <locationapi.h>
#include <wrl/client.h>

namespace dg {
namespace {

using Microsoft::WRL::ComPtr;

/// Null where the system has no location service.
ComPtr<ILocation> openService()
{
    ComPtr<ILocation> service;
    // The result is not looked at: on failure, as when COM is not initialised on this thread, the
    // pointer stays null, and that is what callers test.
    CoCreateInstance(CLSID_Location, nullptr, CLSCTX_INPROC_SERVER, IID_ILocation,
                     reinterpret_cast<void**>(service.GetAddressOf()));
    return service;
}

// A null service and a failed query both read as `REPORT_NOT_SUPPORTED`, so neither is taken for a
// refusal.
LOCATION_REPORT_STATUS statusOf(const ComPtr<ILocation>& service)
{
    LOCATION_REPORT_STATUS status = REPORT_NOT_SUPPORTED;
    return service && SUCCEEDED(service->GetReportStatus(IID_ILatLongReport, &status)) ? status : REPORT_NOT_SUPPORTED;
}

// Needs a service that is not null. Each step depends on the one before, and the first failure
// gives no position rather than half of one.
std::optional<GeoPosition> latestPosition(const ComPtr<ILocation>& service)
{
    ComPtr<ILocationReport> report;
    ComPtr<ILatLongReport> place;
    GeoPosition position;
    if (SUCCEEDED(service->GetReport(IID_ILatLongReport, report.GetAddressOf()))
        && SUCCEEDED(report->QueryInterface(IID_ILatLongReport, reinterpret_cast<void**>(place.GetAddressOf())))
        && SUCCEEDED(place->GetLatitude(&position.latitude)) && SUCCEEDED(place->GetLongitude(&position.longitude)))
        return position;
    return std::nullopt;
}

class WindowsGeolocation final : public Geolocation {
public:
    Task<bool> isServiceEnabled() override
    {
        // Looks at the machine's switch only; the user's own switches are a matter of permission
        // and are read in `checkPermission`.
        return ready(!isSwitchedOff(HKEY_LOCAL_MACHINE, L"location") && openService());
    }

    Task<LocationPermission> checkPermission() override
    {
        // Once it is off there, only the privacy settings can turn it on again.
        if (isRefused(L"location"))
            return ready(LocationPermission::deniedForever);
        // Only an outright refusal counts as denied. A missing service therefore gives
        // `whileInUse` here, and `isServiceEnabled` is what reports it.
        const bool denied = statusOf(openService()) == REPORT_ACCESS_DENIED;
        return ready(denied ? LocationPermission::denied : LocationPermission::whileInUse);
    }

    Task<LocationPermission> requestPermission() override
    {
        const auto service = openService();
        IID report = IID_ILatLongReport;
        // Not modal, which would nest a message loop. So the user's answer is watched for instead.
        if (service && SUCCEEDED(service->RequestPermissions(nullptr, &report, 1, FALSE))) {
            const Duration end = Clock::ticks() + timeToAnswer;
            // Ends when the status is no longer a refusal, when a privacy switch goes off, or
            // after 15 s, which is at most about 60 polls of 250 ms.
            while (statusOf(service) == REPORT_ACCESS_DENIED && !isRefused(L"location") && Clock::ticks() < end)
                co_await delay(pollPeriod);
        }
        // Read afresh, so a switch turned off meanwhile gives `deniedForever`, and a prompt left
        // unanswered gives `denied`.
        co_return co_await checkPermission();
    }

    Task<GeoPosition> currentPosition(Duration timeLimit) override
    {
        const auto service = openService();
        if (!service)
            throw std::runtime_error("there is no location service");
        service->SetDesiredAccuracy(IID_ILatLongReport, LOCATION_DESIRED_ACCURACY_HIGH);

        const Duration end = Clock::ticks() + timeLimit;
        // The first look comes before any delay, so a report already at hand is returned at once.
        // With a limit of zero the loop is not entered and the call throws.
        while (Clock::ticks() < end) {
            if (const auto position = latestPosition(service))
                co_return *position;
            co_await delay(pollPeriod);
        }
        throw std::runtime_error("no position arrived");
    }

private:
    static constexpr Duration pollPeriod = 250ms;
    static constexpr Duration timeToAnswer = 15s;
};

} // namespace

std::shared_ptr<Geolocation> systemGeolocation()
{
    return std::make_shared<WindowsGeolocation>();
}

} // namespace dg
