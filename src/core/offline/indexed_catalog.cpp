/*
 * Keeps two tasks for each store, one that yields the variation index and one that yields the
 * stock quantities, and swaps them as the rows change. Lookups share a running or finished task
 * and read the database only when there is none or the last one failed. A write first awaits the
 * database and then installs the new task, either from the rows it has just written or chained to
 * the previous copy, so a failed write leaves that copy alone. Indexes are built on a thread of
 * their own; stock tables are parsed and old copies freed on the shared worker.
 */
#include "core/offline/indexed_catalog.h"

#include "base/memory.h"

#include <QScopeGuard>

#include <thread>

namespace dg {
namespace {

using Variations = IndexedCatalog::Variations;

/// A thread for the indexes alone: the index of a big shop takes a while, and the answers that the refresh goes on to
/// download are parsed on the shared worker meanwhile.
Worker& indexer()
{
    // Serves only as a tag that names the dedicated worker, so it needs no definition.
    struct Indexing;
    return Worker::dedicated<Indexing>();
}

/// Parsing the rows is most of an index, and a start waits for it: a big shop's rows are parsed in parts, side by
/// side, and come out in their order.
std::vector<IndexedVariation> indexedOf(const std::vector<QByteArray>& texts)
{
    constexpr std::size_t leastPart = 2000;
    // 5000 rows on 8 cores give 2 parts, and 40000 rows give 8, the most there can be. 1500 rows
    // give 0, which the clamp lifts to 1, as it does when hardware_concurrency() cannot tell and
    // returns 0.
    const std::size_t parts = std::clamp<std::size_t>(
        std::min<std::size_t>(std::thread::hardware_concurrency(), texts.size() / leastPart), 1, 8);
    // Rounded up so that no row is left over: 5001 rows in 2 parts make 2501 and 2500.
    const std::size_t share = (texts.size() + parts - 1) / parts;
    std::vector<std::vector<IndexedVariation>> parsed(parts);
    std::vector<std::exception_ptr> failures(parts);
    // Each part writes only to its own slot in parsed and failures, which already have their full
    // size, so no lock is needed. Exceptions are stored because one that left a thread's function
    // would end the program.
    const auto parse = [&](std::size_t part) {
        try {
            const std::size_t end = std::min(texts.size(), (part + 1) * share);
            // The inner min keeps the unsigned difference from wrapping if a part were to begin
            // past the end.
            parsed[part].reserve(end - std::min(end, part * share));
            for (std::size_t i = part * share; i < end; ++i)
                parsed[part].emplace_back(CachedVariation{parseJson(texts[i])}, texts[i]);
        } catch (...) {
            failures[part] = std::current_exception();
        }
    };
    {
        // The threads join when this block ends, so every part is finished before failures and
        // parsed are read below.
        std::vector<std::jthread> helpers;
        for (std::size_t part = 1; part < parts; ++part) {
            try {
                helpers.emplace_back(parse, part);
            } catch (const std::system_error&) {
                // The system has no thread to give, so this part is parsed here: slower, but with
                // the same result.
                parse(part);
            }
        }
        // The calling thread takes the first part itself instead of only waiting.
        parse(0);
    }
    // Of several failures the one of the lowest part is thrown, and no partial index comes out.
    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
    std::vector<IndexedVariation> indexed;
    indexed.reserve(texts.size());
    for (std::vector<IndexedVariation>& part : parsed) {
        std::ranges::move(part, std::back_inserter(indexed));
        part = {};
    }
    return indexed;
}

Task<Variations> readVariations(Task<std::vector<QByteArray>> rows)
{
    auto texts = co_await std::move(rows);
    co_return co_await indexer().run([texts = std::move(texts)] {
        const std::vector<IndexedVariation> indexed = indexedOf(texts);
        // The index is const and shared, so a lookup that holds an older one can finish with it
        // after a newer one has taken its place.
        return std::make_shared<const VariationIndex>(indexed);
    });
}

Task<Quantities> readStocks(Task<std::vector<QByteArray>> rows)
{
    auto texts = co_await std::move(rows);
    co_return co_await Worker::shared().run([texts = std::move(texts)] {
        StockRows stocks;
        for (const QByteArray& text : texts)
            stocks.add(parseJson(text), text);
        // Only the quantities are wanted here; the row entries that add() also collects are
        // dropped.
        return stocks.quantities;
    });
}

Task<Variations> patched(Task<Variations> previous, std::vector<IndexedVariation> upserts, std::vector<QString> deleted)
{
    // If the previous copy failed, the exception passes on and this copy fails as well.
    // needsReading() then notices, and the next lookup reads the rows from the database.
    Variations old = co_await std::move(previous);
    co_return co_await indexer().run([old = std::move(old), upserts = std::move(upserts), deleted] {
        return std::make_shared<const VariationIndex>(upserts, old.get(), deleted);
    });
}

Task<Quantities> patched(Task<Quantities> previous, Quantities changes)
{
    Quantities quantities = co_await std::move(previous);
    // A change of every stock copies the whole table: not on the UI thread.
    co_return co_await Worker::shared().run(
        [quantities = std::move(quantities), changes = std::move(changes)]() mutable {
            quantities.insert(changes);
            return std::move(quantities);
        });
}

/// Frees a copy on the worker thread: its keys are tens of thousands of small blocks.
template <class T>
Task<> discard(std::optional<Task<T>> copy)
{
    if (!copy)
        co_return;
    // The copy may still be in the making, so its end is awaited first. A failed one leaves no
    // value to free.
    auto outcome = co_await attempt(std::move(*copy));
    // The empty lambda exists to own the value and take it to the worker. An index that a lookup
    // still holds only loses one reference here.
    spawn(Worker::shared().run([value = std::move(outcome.value)] {}));
}

/// Whoever asks for the copy hears of a failure; nobody else needs to.
template <class T>
void set(std::optional<Task<T>>& copy, Task<T> next)
{
    next.ignoreFailure();
    // The new task is in place before the old one is discarded, so a lookup never finds a gap
    // between the two.
    spawn(discard(std::exchange(copy, std::move(next))));
}

template <class T>
bool needsReading(const std::optional<Task<T>>& copy)
{
    // A task that still runs is shared, not started again. Its result is looked at only once it is
    // done, and a failure there means that the next lookup tries afresh.
    return !copy || (copy->isDone() && !attempt(*copy).result());
}

EntriesByKind ofKind(const char* kind, CatalogEntries entries)
{
    EntriesByKind byKind;
    // Assigned rather than given in an initialiser list, whose elements are const and would have
    // to be copied.
    byKind[kind] = std::move(entries);
    return byKind;
}

} // namespace

Task<> IndexedCatalog::prepare(QString storeId)
{
    // Only the tasks are taken out; the map entries stay, so the loop is not disturbed and a later
    // lookup for such a store reads its rows again.
    for (auto& [id, copy] : copies_) {
        if (id != storeId) {
            spawn(discard(std::exchange(copy.variations, std::nullopt)));
            spawn(discard(std::exchange(copy.stocks, std::nullopt)));
        }
    }
    // Started but not awaited: neither its result nor its failure holds up the preparation.
    db_->unsentStock(storeId).ignoreFailure();
    // Both readings are asked for before either is awaited, so that the stocks need not queue
    // behind the index.
    const auto reading = std::pair(variations(storeId), stocks(storeId));
    // A failure is dropped here but stays in the stored task, where needsReading() finds it at the
    // next lookup.
    co_await attempt(reading.first);
    co_await attempt(reading.second);
    spawn(releaseFreeMemory());
}

Task<Variations> IndexedCatalog::variations(const QString& storeId)
{
    // A store not seen before gets an empty entry here, which counts as needing a read.
    auto& copy = copies_[storeId].variations;
    if (needsReading(copy))
        set(copy, guardStorage(readVariations(db_->catalogTexts(storeId, CatalogKind::variation))));
    return *copy;
}

Task<Quantities> IndexedCatalog::stocks(const QString& storeId)
{
    auto& copy = copies_[storeId].stocks;
    if (needsReading(copy))
        set(copy, guardStorage(readStocks(db_->catalogTexts(storeId, CatalogKind::stock))));
    return *copy;
}

Task<> IndexedCatalog::replace(QString storeId, CatalogDownload full, CatalogMeta meta)
{
    // Made while the rows are written, which takes longer, and given up with a write that fails.
    std::optional index = indexer().run(
        [written = std::move(full.variations.indexed)] { return std::make_shared<const VariationIndex>(written); });
    // After a successful write the index has been taken out and there is nothing left to discard.
    // If the write throws, this frees the index that nobody will use.
    const auto unused = qScopeGuard([&] { spawn(discard(std::move(index))); });
    EntriesByKind entries = ofKind(CatalogKind::variation, std::move(full.variations.entries));
    entries[CatalogKind::stock] = std::move(full.stocks.entries);
    co_await db_->replaceCatalog(storeId, std::move(entries), meta);

    Copy& copy = copies_[storeId];
    set(copy.variations, *std::exchange(index, std::nullopt));
    set(copy.stocks, ready(std::move(full.stocks.quantities)));
}

Task<> IndexedCatalog::patch(QString storeId, CatalogDownload delta, CatalogMeta meta)
{
    co_await db_->patchCatalog(storeId, ofKind(CatalogKind::variation, std::move(delta.variations.entries)),
                               {{CatalogKind::variation, delta.deleted}}, meta);
    // Without a copy there is nothing to patch, as the next lookup reads the rows just written. A
    // delta without variation changes keeps the index and saves building it anew.
    auto& index = copies_[storeId].variations;
    if (index && (!delta.variations.indexed.empty() || !delta.deleted.empty()))
        set(index, patched(*index, std::move(delta.variations.indexed), delta.deleted));

    // The stocks of a delta are the complete list, so unlike the variations they replace rows and
    // copy outright.
    co_await db_->replaceCatalog(storeId, ofKind(CatalogKind::stock, std::move(delta.stocks.entries)), meta);
    set(copies_[storeId].stocks, ready(std::move(delta.stocks.quantities)));
}

Task<> IndexedCatalog::upsertStocks(QString storeId, StockRows rows)
{
    // Only the entries are moved away; the quantities are still needed for the copy after the
    // write.
    co_await db_->upsertCatalog(storeId, CatalogKind::stock, std::move(rows.entries));
    // These rows hold just the stocks that changed, so they are merged into an existing copy and
    // never become one by themselves.
    if (auto& copy = copies_[storeId].stocks)
        set(copy, patched(*copy, rows.quantities));
}

} // namespace dg
