/*
 * Defines the settings records, along with the text form of the cart option.
 */
#include "repository/r_pos/model/setting_pos_model.h"

#include "base/record_mapping.h"

namespace dg {

// Must stand before the SettingPosModel mapping, which needs it for `cart_option`.
template <>
struct JsonCodec<CartOptionModel> {
    static CartOptionModel read(const Json& json)
    {
        // Any value but "join" reads as split.
        return json == "join" ? CartOptionModel::join : CartOptionModel::split;
    }
    static Json write(CartOptionModel option) { return option == CartOptionModel::join ? "join" : "split"; }
};

DG_DEFINE_RECORD(StoreStruckModel);
DG_DEFINE_RECORD(AdditionalCostModel);
DG_DEFINE_RECORD(SettingPosModel);

} // namespace dg
