#pragma once

#include "base/task.h"
#include "repository/r_main/model/dashboard_model.h"
#include "repository/r_main/model/store_model.h"

#include <QDate>

namespace dg {

/// The stores of the signed-in user, and the figures of the home dashboard.
class RMain : public Shared {
public:
    virtual Task<StoreListResponseModel> getStoreList(QString name, int page) = 0;
    /// The figures of the month of `date`, and of today.
    virtual Task<DashboardResponseModel> getDashboard(QDate date) = 0;
};

} // namespace dg
