#pragma once

#include "core/controllers/screen_controller.h"
#include "feature/shared/c_main.h"
#include "repository/r_main/r_main.h"
#include "repository/r_report/r_report.h"

namespace dg {

/// The home tab: the store's figures of the month and of today, and its latest sales.
class CDashboard final : public ScreenController {
public:
    void onInit() override
    {
        spawn(onGetData());
        spawn(onGetRecent());
    }

    Task<> onGetData();
    Task<> onGetRecent();
    Task<> onRefresh();
    bool hasReports() const { return rReport_ != nullptr; }

    Observable<std::optional<DashboardResponseModel>> dashboard;
    Observable<Status> status;
    Observable<std::vector<SaleListItemModel>> recent;
    Observable<Status> recentStatus;

private:
    std::shared_ptr<CMain> oMain_ = find<CMain>();
    std::shared_ptr<RMain> rMain_ = find<RMain>();
    std::shared_ptr<RReport> rReport_ = tryFind<RReport>();
};

} // namespace dg
