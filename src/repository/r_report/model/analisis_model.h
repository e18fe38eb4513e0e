#pragma once

#include "base/record.h"

namespace dg {

/// The days of one month, as three lists that run in parallel.
struct AnalisisModel {
    Field<"penjualan", std::vector<Number>> penjualan;
    Field<"tanggal", std::vector<QString>> tanggal;
    Field<"return", std::vector<Number>> retur;
    DG_RECORD(AnalisisModel);

    /// The series inside an answer, or the empty one. It takes the days' labels in any form.
    static AnalisisModel fromAnswer(const Json& body);
};

} // namespace dg
