/*
 * Keeps the text being typed apart from the submitted one, so that a page fetched while the user
 * is still typing goes on with the same query.
 */
#pragma once

#include "core/controllers/paged_list.h"
#include "repository/r_crm/r_crm.h"
#include "ui/form.h"

namespace dg {

class CCustomerList final : public PagedList<CrmCustomerModel, QString> {
public:
    void onInit() override { spawn(refreshList()); }
    void onSearch();
    Task<> onAdd();

    TextController search;

private:
    QString query() const override { return submitted_; }
    Task<PageResult<CrmCustomerModel>> fetchPage(QString text, int page) override;

    std::shared_ptr<RCrm> rCrm_ = find<RCrm>();
    QString submitted_;
};

} // namespace dg
