/*
 * Runs a stock take from choosing products through counting to sending the result. The lines in
 * items are the truth, while the count texts hold what is in the fields until applyTyped takes it
 * over. Moving to another step applies the typed texts first, and process sends the lines and
 * opens the success screen.
 */
#include "feature/opname_stock/controller/c_opname_stock_main.h"

#include "core/utils/formatter.h"
#include "core/widget/w_snack_bar.h"
#include "feature/main/main_route.h"
#include "feature/opname_stock/opname_stock_route.h"

namespace dg {
namespace {

/// A longer count would not stay exact as a JSON number, and is more likely a scanned barcode.
constexpr int maxCountLength = 12;

// Dots are dropped as grouping marks, which leaves a comma as the decimal sign that applyTyped
// later turns into a dot.
QString countInput(const Decimal& qty)
{
    return Formatter::qty(qty).remove(u'.');
}

InventoryVariationModel variationOf(const ScanBarcodeModel& scanned)
{
    const VariationUnitModel& unit = scanned.unit.orEmpty();
    return {.id = scanned.id.plain(),
            .productId = scanned.productId.plain(),
            .name = scanned.fullName ? scanned.fullName.plain() : scanned.name.plain(),
            .stock = scanned.stock.orEmpty().qty.plain(),
            .unitName = unit.name.plain(),
            .unit = unit.id.plain(),
            .units = unit.subunits.plain()};
}

} // namespace

void COpnameStockMain::onInit()
{
    // A successful step back means the screen must stay, hence the negation. At the first step
    // back() returns false and leaving is allowed.
    route()->mayLeave = [this] { return !back(); };
}

void COpnameStockMain::next()
{
    if (items->empty())
        WSnackBar::show("Pilih produk terlebih dahulu", WSnackBarType::warning);
    else if (step() < lastStep)
        goTo(step() + 1);
}

bool COpnameStockMain::back()
{
    if (step() == 1)
        return false;
    goTo(step() - 1);
    return true;
}

void COpnameStockMain::goTo(int target)
{
    // Typed counts are taken over before the step changes, so the next step shows them even if a
    // field was never left.
    for (const QString& id : ids())
        applyTyped(id);
    step = target;
}

Task<std::vector<InventoryVariationModel>> COpnameStockMain::search(QString text)
{
    co_return (co_await rOpnameStock_->getVariations(text)).variations.orEmpty();
}

Task<> COpnameStockMain::scanAndAdd()
{
    const auto code = co_await MainRoute::toScanBarcode();
    // No code means the scan was given up, which needs no message.
    if (!code)
        co_return;
    auto answer = co_await attempt(rPos_->scanBarcode(*code));
    if (!answer)
        WSnackBar::show(messageOf(answer.error), WSnackBarType::danger);
    else if (!answer->detail)
        WSnackBar::show("Produk tidak ditemukan", WSnackBarType::warning);
    else
        add(variationOf(*answer->detail));
}

bool COpnameStockMain::add(const InventoryVariationModel& variation)
{
    if (variation.id && ids().contains(*variation.id)) {
        WSnackBar::show("Item sudah ada di daftar", WSnackBarType::warning);
        return false;
    }
    const EnOpnameItem added = EnOpnameItem::fromVariation(variation);
    items.update([&](auto& lines) { lines.push_back(added); });
    // The line must already be in items, since its quantity is read back from there. Writing the
    // text also replaces what an earlier, removed line with the same id left behind.
    countText(added.variationId) = countInput(line(added.variationId).qty);
    return true;
}

void COpnameStockMain::remove(const QString& id)
{
    items.update(
        [&](auto& lines) { std::erase_if(lines, [&](const EnOpnameItem& item) { return item.variationId == id; }); });
    // With no lines left there is nothing to count or review. The step is set directly, because no
    // typed text remains to be applied.
    if (items->empty())
        step = 1;
}

void COpnameStockMain::applyTyped(const QString& id)
{
    QString typed = countText(id)();
    const QString previous = countInput(line(id).qty);
    // The field shows a rounded count, which must not come back as a new one.
    if (typed == previous)
        return;
    // "12,5" becomes 12.5. Text that does not parse, or has more than 12 characters with the
    // separator counted, is replaced by the previous count.
    if (const auto count = Decimal::parse(typed.replace(u',', u'.')); count && typed.size() <= maxCountLength)
        setQty(id, *count);
    else
        countText(id) = previous;
}

void COpnameStockMain::setQty(const QString& id, const Decimal& value)
{
    // Negative counts become zero, so a decrease at 0 stays at 0. The text is then rewritten from
    // the stored line, which also drops input not yet applied.
    change(id, {.qty = std::max(value, Decimal())});
    countText(id) = countInput(line(id).qty);
}

void COpnameStockMain::change(const QString& id, const EnOpnameItem::Change& change)
{
    items.update([&](auto& lines) {
        if (const auto found = std::ranges::find(lines, id, &EnOpnameItem::variationId); found != lines.end())
            *found = found->copyWith(change);
    });
}

Task<bool> COpnameStockMain::process()
{
    // The loading test keeps a second tap from sending the same stock take twice. After a failure
    // the lines stay, so the user can try again.
    if (items->empty() || status->isLoading())
        co_return false;
    const auto answer = co_await submit(status, rOpnameStock_->create(items()));
    if (!answer)
        co_return false;
    WSnackBar::show(answer->message.value_or("Penyesuaian stok tersimpan"), WSnackBarType::success);
    OpnameStockRoute::toSuccess(route());
    co_return true;
}

EnOpnameItem COpnameStockMain::line(const QString& id) const
{
    const auto found = std::ranges::find(items(), id, &EnOpnameItem::variationId);
    return found == items->end() ? EnOpnameItem() : *found;
}

QStringList COpnameStockMain::ids() const
{
    QStringList list;
    for (const EnOpnameItem& item : items())
        list << item.variationId;
    return list;
}

} // namespace dg
