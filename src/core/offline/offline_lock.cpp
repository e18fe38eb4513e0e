/*
 * Counts the sales still waiting in the outbox and words the refusal that goes with the count.
 * Having no database registered counts as 0, while one that fails to answer gives -1, for which
 * message has a text of its own.
 */
#include "core/offline/offline_lock.h"

#include "core/database/offline_db.h"
#include "ui/locator.h"

namespace dg {

Task<int> OfflineLock::unsent()
{
    const auto db = tryFind<OfflineDb>();
    try {
        co_return db ? co_await db->unsentCount() : 0;
    } catch (const Failure&) {
        co_return -1;
    }
}

QString OfflineLock::message(int count, const QString& action)
{
    if (count < 0)
        return "Antrean transaksi offline tidak bisa dibaca. " + action
               + " ditunda agar tidak ada penjualan yang hilang.";
    return "Masih ada " + QString::number(count)
           + " transaksi offline yang belum tersinkron. Sinkronkan dulu, atau ekspor cadangan antrean, sebelum "
           + action + u'.';
}

} // namespace dg
