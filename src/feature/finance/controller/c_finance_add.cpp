/*
 * Loads payment methods, searches categories and saves a finance entry through RFinance. onSave()
 * checks the state and the form, builds the parameter from the observables and text controllers,
 * and calls handOver() only after submit() has given an answer.
 */
#include "feature/finance/controller/c_finance_add.h"

#include "core/widget/w_snack_bar.h"

namespace dg {

Task<> CFinanceAdd::loadPayments()
{
    // A failed load leaves the earlier payments in place; paymentsStatus is what tells the page.
    if (const auto answer = co_await track(paymentsStatus, rFinance_->getPaymentMethods()))
        payments = answer->methods.orEmpty();
}

Task<std::vector<FinanceCategoryModel>> CFinanceAdd::searchCategories(QString query)
{
    co_return (co_await rFinance_->getCategories(query)).categories.orEmpty();
}

Task<bool> CFinanceAdd::onSave()
{
    if (saveStatus->isLoading() || !formKey.validate())
        co_return false;
    // The dereferences below rely on this check: category, payment, both ids and the amount have
    // to be present, or nothing is sent.
    if (!category() || !category()->id || !payment() || !payment()->id || !amount())
        co_return false;

    const EnCreateFinanceParam param{.name = nameText.trimmed(),
                                     .type = type(),
                                     .date = date(),
                                     .categoryId = *category()->id,
                                     .paymentMethodId = *payment()->id,
                                     .nominal = Number(*amount()),
                                     .integrateShiftRegister = integrateShift(),
                                     .detail = detailText.trimmed()};
    const auto answer = co_await submit(saveStatus, rFinance_->create(param));
    if (!answer)
        co_return false;
    WSnackBar::show(answer->message.value_or("Catatan tersimpan"), WSnackBarType::success);
    handOver(true, savedAfterLeaving);
    co_return true;
}

} // namespace dg
