/*
 * Checks the arithmetic of a stock count line. A line starts from a variation's recorded stock,
 * shown in a chosen unit, and copyWith then changes the quantity or the unit. The difference is
 * always worked out in stock units, and toJson splits it into an amount without sign and a type of
 * add or min.
 */
#include "repository/r_opname_stock/ri_opname_stock.h"
#include "support/service_test.h"

namespace dg::test {
namespace {

const Json piece = R"({"id":"pcs","name":"Pcs","value":1})"_js;
const Json box = R"({"id":"box","name":"Dus","value":12})"_js;

// The stock is given in pieces in these tests, whatever unit id is passed.
EnOpnameItem line(double stock, const std::vector<Json>& units, const char* unit = "pcs")
{
    return EnOpnameItem::fromVariation(InventoryVariationModel::fromJson(
        {{"id", "v"}, {"product_id", "p"}, {"stock", stock}, {"unit", unit}, {"units", units}}));
}

} // namespace

TEST(EnOpnameItem, PostsTheCountInItsUnitAndTheDifferenceInStockUnits)
{
    const EnOpnameItem ten = line(10, {piece, box});
    // One box is 12 pieces against a stock of 10, so 2 are added.
    EXPECT_EQ(dumpJson(ten.copyWith({.qty = 1, .unit = ten.units[1]}).toJson()),
              R"({"variation_id":"v","product_id":"p","qty":1,"unit":"box","quantity":10,"hasil_qty":2,"type":"add"})");
    // Changing the unit alone keeps the quantity: 10 boxes are 120 pieces, 110 more than the
    // stock.
    EXPECT_EQ(ten.copyWith({.unit = ten.units[1]}).difference(), 110);
    EXPECT_EQ(
        dumpJson(line(10.3, {}).copyWith({.qty = 10}).toJson()),
        R"({"variation_id":"v","product_id":"p","qty":10,"unit":null,"quantity":10.3,"hasil_qty":0.3,"type":"min"})");
}

TEST(EnOpnameItem, WholeStepsFromARoundedCountStayExact)
{
    // Ten pieces are 0.833 of a box after rounding, and 0.833 times 12 is only 9.996. Stepping up
    // by one must still add exactly 12, and stepping back must return to 0.
    const EnOpnameItem fresh = line(10, {box});
    const EnOpnameItem more = fresh.copyWith({.qty = fresh.qty + 1});
    EXPECT_EQ(more.difference(), 12);
    EXPECT_EQ(more.copyWith({.qty = more.qty - 1}).difference(), 0);
    EXPECT_EQ(more.copyWith({.qty = more.qty - 1}).toJson()["hasil_qty"], 0);
    // A count that is typed or read in another unit means what it says.
    EXPECT_EQ(fresh.copyWith({.qty = 2}).difference(), 14);
    // An empty Decimal counts as zero, so the whole stock of 10 is missing.
    EXPECT_EQ(fresh.copyWith({.qty = Decimal()}).difference(), -10);
    const EnOpnameItem pieces = line(10, {box, piece}, "box");
    EXPECT_EQ(pieces.copyWith({.qty = 1, .unit = pieces.units[0]}).difference(), 2);
}

TEST(EnOpnameItem, AnUntouchedLineHasNoDifference)
{
    struct Case {
        EnOpnameItem line;
        QString unit;
        QString qty;
    };
    // With a piece unit at hand the line opens in pieces, even if the variation names box or an
    // unknown unit. With boxes alone the stock is divided, so 24 gives 2. A unit of value 0 leaves
    // the quantity at 10.
    const std::vector<Case> cases{
        {line(10, {box, piece}), "pcs", "10"},
        {line(10, {box, piece}, "other"), "pcs", "10"},
        {line(10, {box, piece}, "box"), "pcs", "10"},
        {line(24, {box}), "box", "2"},
        {line(10, {box}), "box", "0.833"},
        {line(10, {R"({"id":"broken","value":0})"_js}), "broken", "10"},
    };
    for (const auto& [fresh, unit, qty] : cases) {
        EXPECT_EQ(fresh.unit->id, unit);
        EXPECT_EQ(fresh.qty.toString(), qty);
        // Writing the shown values back must change nothing, even for the rounded 0.833.
        EXPECT_EQ(fresh.copyWith({.qty = fresh.qty, .unit = fresh.unit}).difference(), 0);
        EXPECT_EQ(fresh.toJson()["type"], "add");
    }
}

} // namespace dg::test
