/*
 * Prices a cart over HTTP, and through the offline sales engine when the device is offline or the
 * service cannot be reached. The fallback needs a store: without one the service is asked whatever
 * the guard says, and its failure reaches the caller.
 */
#include "core/offline/pricing_preview.h"

#include "core/network/connectivity_guard.h"
#include "core/offline/offline_sales.h"

namespace dg {

Task<PricingPreviewResult> HttpPricingPreview::preview(EnPricingPreviewParam request)
{
    // This is no coroutine, so `request` is gone once it returns; the parser therefore owns its
    // line keys.
    return api_->req(
        [keys = request.lineKeys()](const Json& body) { return PricingPreviewResult::fromJson(body, keys); },
        NetworkMethod::post, "/app/pos/discounts/preview", {.data = request.toJson()});
}

OfflineAwarePricingPreview::OfflineAwarePricingPreview(std::shared_ptr<HttpPricingPreview> online,
                                                       std::shared_ptr<OfflineSales> offline,
                                                       std::shared_ptr<ConnectivityGuard> guard, CurrentStore storeId)
    : online_(std::move(online)), offline_(std::move(offline)), guard_(std::move(guard)), storeId_(std::move(storeId))
{}

Task<PricingPreviewResult> OfflineAwarePricingPreview::preview(EnPricingPreviewParam request)
{
    const auto store = storeId_();
    if (!store || guard_->isOnline()) {
        // The request is passed as a copy, since the fallback below may still need it.
        try {
            co_return co_await online_->preview(request);
        } catch (const Failure& failure) {
            // A refusal from a reachable service is thrown on, not hidden behind a local price.
            if (!store || !isServerUnreachable(failure))
                throw;
        }
    }
    co_return co_await offline_->preview(*store, std::move(request));
}

} // namespace dg
