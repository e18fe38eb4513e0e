/*
 * Declares the attendance repository that talks to the service.
 */
#pragma once

#include "repository/r_attendance/r_attendance.h"

namespace dg {

// Declared ahead, so that users of this header do not pull in the API's own.
class Api;

class RIAttendance final : public RAttendance {
public:
    explicit RIAttendance(std::shared_ptr<Api> api) : api_(std::move(api)) {}

    Task<AttendanceSettingModel> getSetting() override;
    Task<MainStatusModel> checkIn(EnPosition position) override;
    Task<MainStatusModel> checkOut(EnPosition position) override;
    Task<MainStatusModel> earlyOut(QString note) override;
    Task<AttendanceHistoryResponseModel> getHistory(DateRange range, int page) override;

private:
    // Shared ownership keeps the `Api` alive for as long as this repository exists.
    std::shared_ptr<Api> api_;
};

} // namespace dg
