/*
 * Holds the state of the store choice: the text being typed, the search last submitted, and
 * whether a store is being entered.
 */
#pragma once

#include "core/controllers/paged_list.h"
#include "feature/shared/c_main.h"
#include "repository/r_main/r_main.h"
#include "ui/form.h"

namespace dg {

class CChooseStore final : public PagedList<StoreModel, QString> {
public:
    void onInit() override;
    void onSearch();
    Task<bool> chooseStore(StoreModel store);

    bool hasBusiness() const { return oMain_->user() && !oMain_->user()->business.orEmpty().isEmpty(); }
    // Waits for a successful load, so the invitation does not appear while the list is still
    // loading or after an error.
    bool invitesBusiness() const { return !hasBusiness() && items->empty() && status->isSuccess(); }

    TextController search;
    Observable<bool> choosing;

private:
    QString query() const override { return submitted_; }
    Task<PageResult<StoreModel>> fetchPage(QString name, int page) override;
    Task<bool> enter(StoreModel store);

    std::shared_ptr<CMain> oMain_ = find<CMain>();
    std::shared_ptr<RMain> rMain_ = find<RMain>();
    // Kept apart from the field, so that loading a further page does not mix in text that was
    // typed but not submitted.
    QString submitted_;
};

} // namespace dg
