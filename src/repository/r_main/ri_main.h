/*
 * Declares the RMain implementation that works over HTTP through a shared Api.
 */
#pragma once

#include "repository/r_main/r_main.h"

namespace dg {

class Api;

class RIMain final : public RMain {
public:
    // The pointer must not be null.
    explicit RIMain(std::shared_ptr<Api> api) : api_(std::move(api)) {}

    Task<StoreListResponseModel> getStoreList(QString name, int page) override;
    Task<DashboardResponseModel> getDashboard(QDate date) override;

private:
    std::shared_ptr<Api> api_;
};

} // namespace dg
