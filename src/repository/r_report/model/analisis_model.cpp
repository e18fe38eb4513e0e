/*
 * Takes the monthly sales series out of an answer and evens out its labels before the record
 * mapping reads them.
 */
#include "repository/r_report/model/analisis_model.h"

#include "base/record_mapping.h"

namespace dg {

DG_DEFINE_RECORD(AnalisisModel);

AnalisisModel AnalisisModel::fromAnswer(const Json& body)
{
    Json series = member(asObject(body), "analisis_penjualan");
    if (!series.is_object())
        return {};
    Json& labels = series["tanggal"];
    if (!labels.is_array())
        labels = nullptr;
    // A numeric day such as 5 becomes "5", because `tanggal` holds text.
    for (Json& label : labels)
        label = anyToString(label).value_or("null");
    return fromJson(series);
}

} // namespace dg
