#include "feature/pos_cashier/controller/saved_cart.h"

#include "base/record_mapping.h"
#include "base/worker.h"
#include "core/errors/failure.h"
#include "core/storage/database_helper.h"
#include "feature/shared/c_main.h"

namespace dg {

DG_DEFINE_RECORD(SavedChoice);
DG_DEFINE_RECORD(SavedAttempt);
DG_DEFINE_RECORD(SavedCart);

std::vector<EnPosCart> SavedCart::cartLines() const
{
    std::vector<EnPosCart> all;
    for (const IfObject<EnPosCart>& line : lines.orEmpty())
        if (line)
            all.push_back(*line);
    return all;
}

SavedCartReading SavedCartReading::of(const Json& document)
{
    SavedCartReading reading;
    SavedCart& cart = reading.cart;
    reading.whole = readInTurn(document, cart.customer, cart.parentBillId, cart.taxOn, cart.serviceOn, cart.shipping,
                               cart.lines, cart.pendingSale, cart.pendingHold);
    return reading;
}

SavedCartStore::SavedCartStore(std::shared_ptr<CMain> oMain) : oMain_(std::move(oMain)) {}

Task<std::optional<SavedCartReading>> SavedCartStore::read()
{
    const auto store = oMain_->storeId();
    if (!store)
        co_return std::nullopt;
    std::optional<Json> document;
    try {
        document = co_await oMain_->db->getCart(*store);
    } catch (const Failure&) {
        co_return std::nullopt;
    }
    if (!document || !document->is_object())
        co_return std::nullopt;
    co_return SavedCartReading::of(*document);
}

Task<> SavedCartStore::save(SavedCart cart, bool surely)
{
    const auto store = oMain_->storeId();
    if (!store)
        co_return;
    const auto ticket = saves_.begin();
    try {
        if (cart.lines.orEmpty().empty() && !flat(cart.parentBillId)) {
            co_await oMain_->db->deleteCart(*store);
            co_return;
        }
        // Written off the UI thread: a long cart would otherwise hold up the next scan.
        const QByteArray document =
            co_await Worker::shared().run([cart = std::move(cart)] { return dumpJson(cart.toJson()); });
        // A later save or a deletion has taken over, unless this one must be on the disk when it ends.
        if (surely || ticket.isCurrent())
            co_await oMain_->db->storeCartText(*store, document);
    } catch (const Failure&) {
        // An attempt's key that is not on the disk must stop its request.
        if (surely)
            throw;
    }
}

Task<> SavedCartStore::remove()
{
    saves_.supersede();
    if (const auto store = oMain_->storeId()) {
        try {
            co_await oMain_->db->deleteCart(*store);
        } catch (const Failure&) {
            // A sold cart that comes back after a restart still holds the key it was paid under, so paying it again
            // finds the first sale.
        }
    }
}

} // namespace dg
