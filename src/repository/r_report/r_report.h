#pragma once

#include "base/task.h"
#include "core/utils/date_range.h"
#include "repository/r_auth/model/user_model.h"
#include "repository/r_report/model/analisis_model.h"
#include "repository/r_report/model/sale_list_model.h"
#include "repository/r_report/model/stock_report_model.h"

namespace dg {

struct SalesQuery {
    DateRange range;
    /// Searches the sales' numbers.
    QString ref;
    int limit = 10;
    int page = 1;
};

/// The service's sales and stock lists, and the void of a sale.
class RReport : public Shared {
public:
    virtual Task<SaleListResponseModel> getSales(SalesQuery query) = 0;
    virtual Task<ListStockResponseModel> getStock(QString name, int page) = 0;
    virtual Task<AnalisisModel> getAnalisis(QDate month) = 0;
    virtual Task<SaleDetailResponseModel> getSaleDetail(QString id) = 0;
    /// Has the service send the store's owner the code that `voidSale` needs.
    virtual Task<MainStatusModel> requestVoid(QString id, QString reason) = 0;
    virtual Task<MainStatusModel> voidSale(QString id, QString code) = 0;
};

} // namespace dg
