/*
 * Builds the product reports from two sources. Stock and alerts read the catalog as it stands now,
 * while categories, trends and tops add up the sales of a period or month. For those, turnover()
 * folds the sale lines into one Turnover for each category or variation, and the handler then
 * filters, reorders and words the result. A voided sale counts as returned goods throughout.
 */
#include "sandbox/endpoints/answers.h"
#include "sandbox/endpoints/endpoints.h"
#include "sandbox/endpoints/periods.h"

namespace dg::sandbox {
namespace {

/// What the lines of one variation or one category add up to. Quantities count in base units.
struct Turnover {
    Named subject;
    Decimal sold;
    Decimal returned;
    Decimal sales;
    Decimal cost;
    Decimal returnedValue;

    // A line goes wholly to one side. Two pieces sold at 10'000 with a cost of 7'000, and one more
    // in a voided sale, give sold 2, sales 20'000, cost 14'000, returned 1 and returnedValue
    // 10'000.
    void add(const SaleLine& line, bool voided)
    {
        (voided ? returned : sold) += line.baseQty();
        (voided ? returnedValue : sales) += line.subtotal;
        // The cost of a line is per base unit, so it is multiplied by the base quantity and not by
        // the quantity in the unit sold.
        cost += voided ? 0 : line.cost * line.baseQty();
    }

    // Voided lines never entered sales or cost, so returnedValue must not be taken off again.
    Number profit() const { return Number(sales - cost); }
};

// Takes the name from the sale line, so a variation that has left the catalog can still be
// reported.
Named variationOf(const SaleLine& line)
{
    return {line.variationId, line.name};
}

/// For the subjects that match the searched name, the largest quantity first.
std::vector<Turnover> turnover(const Call& call, const std::vector<const Sale*>& sales,
                               const std::function<Named(const SaleLine&)>& subjectOf)
{
    QMap<QString, Turnover> bySubject;
    for (const Sale* sale : sales) {
        for (const SaleLine& line : sale->lines) {
            if (const Named subject = subjectOf(line); call.matches("name", subject.name)) {
                Turnover& sum = bySubject[subject.id];
                // Set again by each line, so if names differ under one id, the last line read
                // gives the name.
                sum.subject = subject;
                sum.add(line, sale->voided);
            }
        }
    }
    std::vector<Turnover> ranking(bySubject.begin(), bySubject.end());
    // The map hands out its values by id, and the stable sort keeps that order among equal
    // quantities. A subject with voided sales only has sold 0 and stays in the list.
    std::ranges::stable_sort(ranking, std::greater(), &Turnover::sold);
    return ranking;
}

/// What the analytics say of any variation.
Json describe(const Store& store, const Variation& variation)
{
    const Unit base = variation.unit();
    // A variation named "-" has no name of its own and goes out as "no-name".
    return {{"product", {{"id", variation.productId}, {"name", variation.productName}, {"image", variation.image}}},
            {"variation", namedJson({variation.id, variation.name == "-" ? "no-name" : variation.name})},
            {"category", namedJson(variation.category)},
            {"store", namedJson({store.id, store.name})},
            {"first_unit", namedJson({base.id, base.name})}};
}

/// By name.
std::vector<const Variation*> searchVariations(const Call& call)
{
    std::vector<const Variation*> found;
    for (const Variation& variation : call.store().catalog.variations) {
        // Either the full name matches the search, or the SKU or barcode is equal to it.
        if (call.matches("name", variation.fullName()) || call.query("name") == variation.sku
            || call.query("name") == variation.barcode)
            found.push_back(&variation);
    }
    std::ranges::sort(found, std::less(), &Variation::fullName);
    return found;
}

Response stocks(const Call& call)
{
    return call.page("stocks", searchVariations(call), [](const Variation* variation) {
        const Json product{{"id", variation->productId},
                           {"name", variation->productName},
                           {"sku", variation->sku},
                           {"price", {{"range", variation->price.toString()}}},
                           {"image", variation->image.isEmpty() ? Json() : Json(variation->image)}};
        return Json{{"full_name", variation->fullName()},
                    {"product", product},
                    {"variation",
                     {{"id", variation->id},
                      {"name", variation->name == "-" ? "no-name" : variation->name},
                      {"code", variation->sku},
                      {"price", Number(variation->price)}}},
                    {"category", namedJson(variation->category)},
                    {"stock", {{"stock", Number(variation->stock)}}},
                    {"first_unit", unitTreeJson(*variation, variation->unit().id)}};
    });
}

Response alerts(const Call& call)
{
    auto found = searchVariations(call);
    std::erase_if(found, [](const Variation* variation) {
        // Being at the minimum is still enough: with a minimum of 5, a stock of 5 is left out and
        // 4 is listed. Variations without stock keeping raise no alert.
        return !variation->stocked || variation->stock >= variation->minStock;
    });
    // Lowest stock first. The stable sort keeps equal ones in the order of their names.
    std::ranges::stable_sort(found, std::less(), &Variation::stock);
    return call.page("stocks", found, [&](const Variation* variation) {
        Json row = describe(call.store(), *variation);
        row["stock"] = {{"stock", Number(variation->stock)}, {"min_qty", Number(variation->minStock)}};
        return row;
    });
}

Response categories(const Call& call)
{
    auto ranking = turnover(call, salesInPeriod(call), &SaleLine::category);
    // Ranks by money instead of quantity. Categories with equal sales stay in the order of
    // quantity that turnover() gave them.
    std::ranges::stable_sort(ranking, std::greater(), &Turnover::sales);
    // "sales" counts what was rung up before voiding: 10 sold and 2 returned give a total of 10,
    // sales of 12 and a return of 2.
    return call.page("categories", ranking, [](const Turnover& sum) {
        return Json{{"category", namedJson(sum.subject)},
                    {"qty",
                     {{"total", Number(sum.sold)},
                      {"sales", Number(sum.sold + sum.returned)},
                      {"return", Number(sum.returned)}}},
                    {"subtotal",
                     {{"sale", Number(sum.sales)}, {"return", Number(sum.returnedValue)}, {"income", sum.profit()}}}};
    });
}

Response trends(const Call& call)
{
    // Goes by one calendar month, not by the period that the other sales reports use.
    const auto sales = salesOn(call.store(), [month = call.month()](QDate day) { return isInMonth(day, month); });
    return call.page("trends", turnover(call, sales, variationOf), [&](const Turnover& sum) {
        return Json{{"id", sum.subject.id},
                    {"name", sum.subject.name},
                    {"sell", Number(sum.sold)},
                    {"return", Number(sum.returned)},
                    {"subtotal", Number(sum.sales)},
                    {"modal", Number(sum.cost)},
                    {"return_total", Number(sum.returnedValue)},
                    {"income", sum.profit()},
                    {"date", call.query("date")}};
    });
}

Response tops(const Call& call)
{
    const auto& variations = call.store().catalog.variations;
    auto ranking = turnover(call, salesInPeriod(call), variationOf);
    // Must come before the paging: the lambda below dereferences what findById() gives, and the
    // page should count only rows that it can show.
    std::erase_if(ranking, [&](const Turnover& sum) { return !findById(variations, sum.subject.id); });
    return call.page("products", ranking, [&](const Turnover& sum) {
        const Variation& variation = *findById(variations, sum.subject.id);
        Json row = describe(call.store(), variation);
        // The price is the one in the catalog now, not what the sales were charged at.
        row["sell"] = {{"qty", Number(sum.sold)}, {"price", Number(variation.price)}};
        return row;
    });
}

} // namespace

void serveProductReports(Router& router)
{
    router.getReport("/app/reports/products/stocks", stocks);
    router.getReport("/app/reports/products/stocks/alerts", alerts);
    router.getReport("/app/reports/products/categories", categories);
    router.getReport("/app/reports/products/trends", trends);
    router.getReport("/app/reports/products/tops", tops);
}

} // namespace dg::sandbox
