/*
 * Checks that identifiers in several response models may arrive as strings, numbers or booleans
 * and are kept as text. A table pairs a JSON answer with a function that parses it and collects
 * the ids, and one loop compares each result with the expected list at the same index. Two
 * throwing checks at the end mark where this leniency stops.
 */
#include "repository/r_crm/model/crm_customer_model.h"
#include "repository/r_finance/model/finance_model.h"
#include "repository/r_finance/model/payment_method_model.h"
#include "repository/r_opname_stock/model/inventory_variation_model.h"
#include "support/waiting.h"

#include <gtest/gtest.h>

namespace dg::test {

// A service that writes one id as a number must not empty a whole list.
TEST(Identifiers, AnyJsonValueIsReadAsText)
{
    struct Case {
        const char* answer;
        std::function<QStringList(const Json&)> ids;
    };
    const Case cases[] = {
        {R"({"data":[{"id":7,"category":{"id":3},"payment_method":{"id":true}},{"id":"e"}]})",
         [](const Json& json) {
             const auto entries = FinanceListResponseModel::fromJson(json).data.orEmpty();
             return QStringList{*entries.at(0).id, *entries.at(0).category->id, *entries.at(0).paymentMethod->id,
                                *entries.at(1).id};
         }},
        {R"({"categories":[{"id":3.5,"name":"Listrik"}]})",
         [](const Json& json) {
             return QStringList{*FinanceCategoryResponseModel::fromJson(json).categories->at(0).id};
         }},
        {R"({"methods":[{"id":1,"name":"Tunai"},{"id":"qris"}]})",
         [](const Json& json) {
             const auto methods = PaymentMethodResponseModel::fromJson(json).methods.orEmpty();
             return QStringList{*methods.at(0).id, *methods.at(1).id};
         }},
        {R"({"variations":[{"id":5,"product_id":9,"stock":2}]})",
         [](const Json& json) {
             const auto variation = InventoryVariationResponseModel::fromJson(json).variations->at(0);
             return QStringList{*variation.id, *variation.productId};
         }},
        {R"({"customers":[{"id":"c","level_id":2}]})",
         [](const Json& json) {
             return QStringList{*CrmCustomerListResponseModel::fromJson(json).customers->at(0).levelId};
         }},
    };
    // Rows are matched to the cases by index alone, and the loop runs over the size of cases, so a
    // case that is added or moved needs its row here too. Values keep their JSON spelling: 3.5
    // gives "3.5" and true gives "true".
    const QStringList expected[] = {{"7", "3", "true", "e"}, {"3.5"}, {"1", "qris"}, {"5", "9"}, {"2"}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].answer);
        EXPECT_EQ(cases[i].ids(parseJson(cases[i].answer)), expected[i]);
    }

    // What is not an identifier stays strict, and so does a customer's own id.
    EXPECT_ANY_THROW(InventoryVariationModel::fromJson(R"({"id":5,"stock":"2"})"_js));
    // A finance entry above may carry the number 7 as its id, but here the same 7 throws; for a
    // customer it is level_id that may be a number.
    EXPECT_ANY_THROW(CrmCustomerModel::fromJson(R"({"id":7})"_js));
}

} // namespace dg::test
