/*
 * Defines the JSON mapping of the checkout records; each record that the header declares with
 * DG_RECORD has its line here.
 */
#include "repository/r_pos/model/checkout_model.h"

#include "base/record_mapping.h"

namespace dg {

DG_DEFINE_RECORD(PosPaymentModel);
DG_DEFINE_RECORD(PosPaymentResponseModel);
DG_DEFINE_RECORD(CustomerModel);
DG_DEFINE_RECORD(CustomersResponseModel);
DG_DEFINE_RECORD(ManualDiscountModel);
DG_DEFINE_RECORD(DiscountsResponseModel);
DG_DEFINE_RECORD(VoucherModel);
DG_DEFINE_RECORD(VoucherResponseModel);
DG_DEFINE_RECORD(ExchangeProductModel);
DG_DEFINE_RECORD(ExchangeItemModel);
DG_DEFINE_RECORD(ExchangeResponseModel);
DG_DEFINE_RECORD(PrinterDetailModel);

} // namespace dg
