/*
 * Declares the RReport that asks the service. It needs just the shared Api: unlike RIAnalytics it
 * is given no source for the store, and no request here names one.
 */
#pragma once

#include "repository/r_report/r_report.h"

namespace dg {

class Api;

class RIReport final : public RReport {
public:
    explicit RIReport(std::shared_ptr<Api> api) : api_(std::move(api)) {}

    Task<SaleListResponseModel> getSales(SalesQuery query) override;
    Task<ListStockResponseModel> getStock(QString name, int page) override;
    Task<AnalisisModel> getAnalisis(QDate month) override;
    Task<SaleDetailResponseModel> getSaleDetail(QString id) override;
    Task<MainStatusModel> requestVoid(QString id, QString reason) override;
    Task<MainStatusModel> voidSale(QString id, QString code) override;

private:
    // Shared ownership keeps the Api alive as long as this repository.
    std::shared_ptr<Api> api_;
};

} // namespace dg
