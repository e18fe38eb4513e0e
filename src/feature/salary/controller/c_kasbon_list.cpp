/*
 * Loads the cash advances of a date range page by page, and adds, changes or deletes one request.
 * startForm fills the dialog's fields and addKasbon reads them back, while deleteKasbon is handed
 * its request. Saving and deleting share saveStatus, so one is turned away while the other runs,
 * and both reload the list after success.
 */
#include "feature/salary/controller/c_kasbon_list.h"

#include "core/widget/w_snack_bar.h"

namespace dg {

bool CKasbonList::editable(const KasbonModel& request)
{
    // A missing id counts as empty, so a request without one cannot be changed or deleted.
    return request.status == KasbonStatus::pending && !request.id.orEmpty().isEmpty();
}

void CKasbonList::onChangeRange(DateRange chosen)
{
    range = chosen;
    spawn(refreshList());
}

Task<PageResult<KasbonModel>> CKasbonList::fetchPage(DateRange days, int page)
{
    const auto answer = co_await rSalary_->getKasbon(days, page);
    co_return {answer.kasbon.orEmpty(), answer.totalRows};
}

void CKasbonList::startForm(const std::optional<KasbonModel>& request)
{
    forms_.supersede();
    editing = request;
    // The fraction is cut off, not rounded up: 1500.75 fills the field with 1500.
    amountText = request && request->amount
                     ? request->amount->toDecimal().rounded(0, Decimal::Rounding::towardZero).toString()
                     : "";
    subjectText = request ? request->subject.orEmpty() : "";
}

Task<bool> CKasbonList::addKasbon()
{
    const auto typed = Decimal::parse(amountText.trimmed());
    if (saveStatus->isLoading() || !formKey.validate() || !typed)
        co_return false;

    // Taken before the wait, so that a startForm during it makes this form no longer current.
    const auto form = forms_.now();
    const Number amount(*typed);
    auto request =
        editing()
            ? rSalary_->updateKasbon(editing()->id.orEmpty(),
                                     {.amount = amount, .subject = subjectText.trimmed(), .detail = editing()->detail})
            : rSalary_->addKasbon(amount, subjectText.trimmed());
    const auto answer = co_await submit(saveStatus, std::move(request));
    if (!answer)
        co_return false;
    // The dialog may have been closed meanwhile, and opened for another request.
    if (form.isCurrent())
        startForm(std::nullopt);
    WSnackBar::show(answer->message.value_or("Permintaan kasbon terkirim"), WSnackBarType::success);
    co_await refreshList();
    co_return true;
}

Task<bool> CKasbonList::deleteKasbon(KasbonModel request)
{
    // Passing this also proves that the id dereferenced below is present.
    if (!editable(request) || saveStatus->isLoading())
        co_return false;
    const auto answer = co_await submit(saveStatus, rSalary_->deleteKasbon(*request.id));
    if (!answer)
        co_return false;
    WSnackBar::show(answer->message.value_or("Kasbon dihapus"), WSnackBarType::success);
    co_await refreshList();
    co_return true;
}

} // namespace dg
