/*
 * Connects the attendance records and their enums to the JSON form that the service uses.
 */
#include "repository/r_attendance/model/attendance_model.h"

#include "base/record_mapping.h"

namespace dg {

// Each codec lists its texts in the order of the enumerators, so the two must change together. The
// specialisations stand before the record definitions, which need them.
template <>
struct JsonCodec<AttendanceStatus>
    : EnumCodec<AttendanceStatus::unknown, "belum_absen", "belum_pulang", "sudah_absen", "sedang_izin", "sedang_sakit",
                "sedang_cuti", "sedang_libur", "tidak_ada_shift", "unknown"> {};

template <>
struct JsonCodec<EarlyOutApproval>
    : EnumCodec<EarlyOutApproval::unknown, "pending", "approval", "rejected", "unknown"> {};

DG_DEFINE_RECORD(AttendanceModel);
DG_DEFINE_RECORD(AttendanceHistoryResponseModel);
DG_DEFINE_RECORD(AttendanceSettingDetailModel);
DG_DEFINE_RECORD(AttendanceEarlyOutModel);
DG_DEFINE_RECORD(AttendanceSettingModel);

} // namespace dg
