#pragma once

#include "base/clock.h"
#include "core/controllers/paged_list.h"
#include "repository/r_salary/r_salary.h"
#include "ui/form.h"

namespace dg {

/// The list of cash advances, and the dialog in which one is asked for or changed.
class CKasbonList final : public PagedList<KasbonModel, DateRange> {
public:
    static bool editable(const KasbonModel& request);

    void onInit() override { spawn(refreshList()); }
    void onChangeRange(DateRange chosen);
    /// Fills the dialog with the request, or empties it for a new one.
    void startForm(const std::optional<KasbonModel>& request);
    /// Saves the dialog.
    Task<bool> addKasbon();
    Task<bool> deleteKasbon(KasbonModel request);

    Observable<DateRange> range{monthRange(Clock::today())};
    FormKey formKey;
    TextController amountText;
    TextController subjectText;
    Observable<std::optional<KasbonModel>> editing;
    /// Of whichever save or delete is running.
    Observable<Status> saveStatus;

private:
    DateRange query() const override { return range(); }
    Task<PageResult<KasbonModel>> fetchPage(DateRange days, int page) override;

    std::shared_ptr<RSalary> rSalary_ = find<RSalary>();
    /// Each filling of the dialog.
    Latest forms_;
};

} // namespace dg
