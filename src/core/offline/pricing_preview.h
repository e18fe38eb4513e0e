#pragma once

#include "base/task.h"
#include "core/offline/current_store.h"
#include "repository/r_pos/entities/en_pricing_preview_param.h"

namespace dg {

class Api;
class ConnectivityGuard;
class OfflineSales;

/// Prices a cart. The cashier never reckons a total itself.
class PricingPreview : public Shared {
public:
    virtual Task<PricingPreviewResult> preview(EnPricingPreviewParam request) = 0;
};

class HttpPricingPreview final : public PricingPreview {
public:
    explicit HttpPricingPreview(std::shared_ptr<Api> api) : api_(std::move(api)) {}

    Task<PricingPreviewResult> preview(EnPricingPreviewParam request) override;

private:
    std::shared_ptr<Api> api_;
};

/// Asks the service, and the local engine while the service cannot be reached.
class OfflineAwarePricingPreview final : public PricingPreview {
public:
    OfflineAwarePricingPreview(std::shared_ptr<HttpPricingPreview> online, std::shared_ptr<OfflineSales> offline,
                               std::shared_ptr<ConnectivityGuard> guard, CurrentStore storeId);

    Task<PricingPreviewResult> preview(EnPricingPreviewParam request) override;

private:
    std::shared_ptr<HttpPricingPreview> online_;
    std::shared_ptr<OfflineSales> offline_;
    std::shared_ptr<ConnectivityGuard> guard_;
    CurrentStore storeId_;
};

} // namespace dg
