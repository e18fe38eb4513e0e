#pragma once

#include "core/controllers/paged_list.h"
#include "repository/r_pos/r_pos.h"
#include "ui/form.h"

namespace dg {

class CPosCashier;

/// The store's held orders, one of them in detail, and its way back into the cart.
class CListOrder final : public PagedList<BillModel, QString> {
public:
    explicit CListOrder(std::shared_ptr<RPos> rPos = {}, std::shared_ptr<CPosCashier> cashier = {});

    void onInit() override { spawn(refreshList()); }
    void onSearch();
    /// A later call takes the page over: the answer for an earlier id is dropped.
    Task<> loadDetail(QString id);
    Task<bool> deleteBill(QString id);
    Task<bool> restore(bool replace = false);
    std::shared_ptr<CPosCashier> oCashier() const;

    TextController search;
    Observable<std::optional<BillDetailResponseModel>> detail;
    Observable<Status> detailStatus;
    Observable<Status> deleteStatus;
    /// The bill that `detail` is, or is to be.
    QString detailId;

private:
    QString query() const override { return submitted_; }
    Task<PageResult<BillModel>> fetchPage(QString ref, int page) override;

    std::shared_ptr<RPos> rPos_;
    std::shared_ptr<CPosCashier> cashier_;
    QString submitted_;
};

} // namespace dg
