#pragma once

#include "core/offline/offline_catalog.h"
#include "core/offline/pricing/offline_pricing.h"
#include "repository/r_pos/entities/en_pricing_preview_param.h"
#include "repository/r_report/entities/en_receipt_data.h"

namespace dg {

/// A paid cart, as the payment screen hands it over.
struct OfflineSale {
    QString storeId;
    std::optional<QString> shiftId;
    /// The checkout's idempotency key, so that a sale which the service got after all is not made twice.
    QString clientId;
    EnPricingPreviewParam request;
    /// The price that the cashier confirmed.
    PricingPreviewResult priced;
    /// One for each cart line, in order.
    std::vector<OfflineReceiptLine> lines;
    PosPaymentModel method;
    std::optional<QString> amount;
    std::optional<QString> cashier;
    std::optional<QString> customer;
    /// A hold of the cart whose answer never came; it goes into the outbox with the sale.
    std::optional<UnsettledHold> hold;
};

/// Selling while the service cannot be reached.
class OfflineSales : public Shared {
public:
    OfflineSales(std::shared_ptr<OfflineDb> db, std::shared_ptr<OfflineCatalog> catalog)
        : db(std::move(db)), catalog(std::move(catalog))
    {}

    /// Fails with a `ClientFailure` for what the catalogue cannot price.
    Task<OfflineQuote> quote(QString storeId, EnPricingPreviewParam request, QDateTime at = Clock::now());
    Task<PricingPreviewResult> preview(QString storeId, EnPricingPreviewParam request);
    /// One text for each tracked variation of which more is sold than is left.
    Task<QStringList> stockWarnings(QString storeId, EnPricingPreviewParam request);
    /// When it completes, the sale is on the disk.
    Task<OutboxRow> save(OfflineSale sale);

    static EnReceiptData receipt(const OutboxRow& row, const StoreStruckModel& struck);

    const std::shared_ptr<OfflineDb> db;
    const std::shared_ptr<OfflineCatalog> catalog;

private:
    /// What `receipt` reads back. Its number is filled in when the sale gets one.
    static Json receiptContent(const OfflineSale& sale, const OfflineQuote& quote, const Json& store,
                               const QDateTime& soldAt);
};

} // namespace dg
