/*
 * Pins how point-of-sale records move between JSON and typed values. A saved cart line becomes a
 * preview line, a pricing request is built from such lines, and the request becomes a sale once
 * the quoted prices are merged in by line key. Several checks compare the exact JSON text, so key
 * order, omitted keys and number format are all part of the contract.
 */
#include "repository/r_pos/entities/en_pos_cart.h"
#include "repository/r_pos/model/sale_result.h"
#include "repository/r_pos/model/setting_pos_model.h"
#include "support/waiting.h"

namespace dg::test {

TEST(SettingPosModel, ReadsLooseFlagsAndTakesAnyOtherCartOptionForSplit)
{
    // The option is matched with its case, so "JOIN" is not join and falls back to split. Flags
    // are looser: 1 reads as true and "no" as false.
    const auto settings =
        SettingPosModel::fromJson(R"({"cart_option":"JOIN","store_struck":{"logo_struk":1,"name_struk":"no"}})"_js);
    EXPECT_EQ(dumpJson(settings.toJson()),
              R"({"store_struck":{"logo_struk":true,"name_struk":false},"cart_option":"split"})");
}

TEST(SaleResult, DoesWithoutADetailButNotWithAMalformedOne)
{
    // An empty list in details means there is no detail, and the unusable items value then does no
    // harm.
    EXPECT_EQ(SaleResult::fromJson(R"({"message":"Ditahan","details":[],"items":5})"_js), SaleResult{"Ditahan"});
    // Leniency ends at an answer that is not an object, a numeric message, a malformed printer
    // detail, and a change sent as text beside a details object.
    for (const Json& answer : R"([[], {"message":1}, {"printer_detail":{"id":1}}, {"details":{},"change":"0"}])"_js)
        EXPECT_THROW(SaleResult::fromJson(answer), JsonError) << answer;
}

TEST(EnPosCart, SurvivesSavingAndBecomesAPricingLine)
{
    // The keys stand in the order toJson writes them, which lets the round trip be compared byte
    // for byte.
    const QByteArray saved = R"({"id":"k","parent_bill_id":"b","bill_id":"b1","qty":3,"product":{"id":"p"},)"
                             R"("variation":{"id":"v","unit":{"subunits":[{"id":"u","subunits":[{"id":"n"}]}]}},)"
                             R"("selected_unit":{"id":"u"}})";
    const auto line = EnPosCart::fromJson(parseJson(saved));

    EXPECT_EQ(dumpJson(line.toJson()), saved);
    // The unit "n" nested inside "u" is not counted.
    EXPECT_EQ(line.units().size(), 1u);
    // The quantity turns into text, and the bill is taken from bill_id "b1", not from
    // parent_bill_id "b".
    EXPECT_EQ(line.toPreviewLine(), (EnPreviewLine{"k", "v", "p", "3", "u", "b1"}));
}

TEST(EnPosCart, IsNeverInventedFromABrokenLine)
{
    // This is the smallest line that still parses. The helper changes one key at a time, so a
    // throw can be blamed on that key.
    const Json least = R"({"id":"k","product":{},"variation":{}})"_js;
    const auto with = [&](const char* key, const Json& value) {
        Json line = least;
        line[key] = value;
        return EnPosCart::fromJson(line);
    };
    // A null quantity counts as 1 and a fraction is cut, not rounded, so 2.9 gives 2. Text is
    // refused even when it holds a number.
    EXPECT_EQ(with("qty", nullptr).qty, 1);
    EXPECT_EQ(with("qty", 2.9).qty, 2);
    EXPECT_THROW(with("qty", "2"), JsonError);
    for (const char* key : {"id", "product", "variation"})
        EXPECT_THROW(with(key, nullptr), JsonError) << key;
}

TEST(EnPricingPreviewParam, AlwaysSendsItsFixedKeys)
{
    // An empty voucher code leaves no voucher key in the output, whereas an unset shipping is
    // still written as null.
    const EnPricingPreviewParam request{.voucherCode = ""};
    EXPECT_EQ(dumpJson(request.toJson()),
              R"({"items":[],"hold_transaction":false,"tax":false,"service":false,"shipping":null,)"
              R"("discount":{"type":"fixed","amount":0},"additional":{"type":"number","amount":0},)"
              R"("payment_information":{"is_cicilan":false,"amount":"0"}})");
    EXPECT_TRUE(request.signature().startsWith("{items: [], hold_transaction: false"));
    // The amount is "0" in both requests, so the payment method alone has to change the signature.
    EXPECT_NE(request.copyWith("0", "cash").signature(), request.signature());
    // Leaving out the second argument of copyWith keeps the payment method chosen before.
    EXPECT_EQ(request.copyWith("0", "cash").copyWith("5").paymentMethodId, "cash");
}

TEST(EnPricingPreviewParam, BecomesASaleWithTheQuotedPricesAndWithoutTheKeys)
{
    // The second line has an empty unit and a bill of its own, the reverse of the first, to show
    // that both keys are optional in the sale.
    const EnPricingPreviewParam request{.items = {{"a", "v1", "p1", "2", "u"}, {"b", "v2", "p2", "1", "", "b2"}},
                                        .customerId = "c",
                                        .billId = "bill",
                                        .tax = true,
                                        .shipping = "5000",
                                        .discountId = "d",
                                        .voucherCode = "HEMAT",
                                        .exchanges = {{"x", 1, "Gelas"}},
                                        .declined = {"g"},
                                        .paymentMethodId = "cash",
                                        .amount = "50000"};

    // The quote covers line "a" only, so "b" is sent with price "0". The line keys serve to find
    // the price and are then dropped: id in the sale is the variation. The name of an exchanged
    // gift is not sent either.
    EXPECT_EQ(dumpJson(request.toSaleJson({.lines = {{"a", "3500", "7000"}}})),
              R"({"id":"bill","items":[{"id":"v1","product_id":"p1","qty":"2","unit":"u","price":"3500"},)"
              R"({"id":"v2","product_id":"p2","qty":"1","bill":"b2","price":"0"}],"customer":{"id":"c"},)"
              R"("hold_transaction":false,"tax":true,"service":false,"shipping":"5000",)"
              R"("discount":{"id":"d","type":"fixed","amount":0},"additional":{"type":"number","amount":0},)"
              R"("voucher":{"code":"HEMAT"},"exchange_point":[{"id":"x","qty":1}],"declined":["g"],)"
              R"("payment_information":{"is_cicilan":false,"payment_methode":"cash","amount":"50000"}})");
}

TEST(PricingPreviewResult, PairsLinesByPositionAndKeepsMoneyAsText)
{
    const Json answer = R"({"preview":{"lines":[{"unit_price":2.50,"subtotal":"5.00"},{},{}],
        "totals":{"total":15000.0,"payment_fee":1000},"voucher":{"name":"Hemat"},
        "applied":[5,{"discount_id":9,"gifts":[{"name":"Teh","qty":2},"x",{"name":"Gelas"}]}]}})"_js;

    // Two keys meet three quoted lines, so the third line is ignored, and the empty second one
    // gets "0" for both prices. Text keeps its form, as in "5.00", while the number 2.50 becomes
    // "2.5". Entries that are not objects, 5 and "x", are skipped, and a gift without a quantity
    // reads as x0.
    EXPECT_EQ(PricingPreviewResult::fromJson(answer, {"a", "b"}),
              (PricingPreviewResult{.lines = {{"a", "2.5", "5.00"}, {"b", "0", "0"}},
                                    .total = "15000.0",
                                    .paymentFee = "1000",
                                    .applied = {{.discountId = "9", .gifts = {"Teh x2", "Gelas x0"}}},
                                    .voucherName = "Hemat"}));
    // Without a preview the result stays empty; no zero-priced line is made up for key "a".
    EXPECT_EQ(PricingPreviewResult::fromJson(Json::object(), {"a"}), PricingPreviewResult{});
}

} // namespace dg::test
