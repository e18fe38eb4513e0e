/*
 * Fills the form from a record when one is edited, checks the input and sends it as a create or an
 * update. save() sets the order: old refusals are cleared, the local checks run, send() makes the
 * request, and what the service refuses lands in fieldErrors by field name. For the contact and
 * the due date the local check comes first, and a stored refusal shows only once that check
 * passes.
 */
#include "feature/opening_balance/controller/c_opening_balance_form.h"

#include "base/clock.h"
#include "base/iso_time.h"
#include "core/widget/w_snack_bar.h"
#include "feature/opening_balance/controller/money_input.h"
#include "feature/opening_balance/opening_words.h"

namespace dg {
namespace {

// A missing or unreadable text gives no date. The day is the local one: 20:00 UTC on the 1st is
// already the 2nd at UTC+7.
std::optional<QDate> dayOf(const std::optional<QString>& text)
{
    const auto time = parseIsoTime(text.value_or(""));
    return time ? std::optional(time->toLocalTime().date()) : std::nullopt;
}

} // namespace

// A record to edit wins over the other arguments: its kind and its contact replace the ones given,
// and the contact is then fixed.
COpeningBalanceForm::COpeningBalanceForm(const OpeningFormArgs& args)
    : kind(args.openingBalance ? args.openingBalance->kind : args.kind),
      contactFixed(args.contact || args.openingBalance),
      contact(args.contact),
      savedAfterLeaving_(args.savedAfterLeaving)
{
    if (const auto& record = args.openingBalance) {
        // From here on isEditing() is true, and send() updates this record instead of creating
        // one.
        editedId_ = record->id;
        contact = record->contact;
        amountText = moneyInput(record->amount);
        oldRefText = record->oldRef.value_or("");
        noteText = record->note.value_or("");
        date = dayOf(record->date);
        dueDate = dayOf(record->dueDate);
    }
}

Task<std::vector<OpeningContactModel>> COpeningBalanceForm::searchContacts(QString query)
{
    return repository_->contacts(kind, std::move(query));
}

COpeningBalanceForm::Error COpeningBalanceForm::validateAmount(const QString& text)
{
    const QString digits = ThousandsInputFormatter::digitsOf(text);
    if (digits.isEmpty())
        return "Jumlah wajib diisi.";
    return digits == "0" ? Error("Jumlah harus lebih dari 0.") : std::nullopt;
}

COpeningBalanceForm::Error COpeningBalanceForm::contactError() const
{
    return contact() ? refusal("contact_id") : wordsFor(kind).contact + " wajib dipilih.";
}

COpeningBalanceForm::Error COpeningBalanceForm::dueDateError() const
{
    // Without a date of its own the bill counts as dated today, so a due date of yesterday is
    // refused. The day of the bill itself is allowed.
    if (dueDate() && *dueDate() < date->value_or(Clock::today()))
        return "Jatuh tempo tidak boleh sebelum tanggal bon.";
    return refusal("due_date");
}

COpeningBalanceForm::Error COpeningBalanceForm::refusal(const QString& field) const
{
    return fieldErrors->contains(field) ? Error(fieldErrors->value(field)) : std::nullopt;
}

void COpeningBalanceForm::forgetRefusal(const QString& field)
{
    fieldErrors.update([&](FieldErrors& errors) { errors.remove(field); });
}

QString COpeningBalanceForm::amountDigits() const
{
    return ThousandsInputFormatter::digitsOf(amountText());
}

EnOpeningBalanceParam COpeningBalanceForm::param() const
{
    return {.kind = kind,
            .contactId = contact() ? contact()->id : "",
            .amount = amountDigits(),
            .date = date(),
            .dueDate = dueDate(),
            .oldRef = oldRefText.filled(),
            .note = noteText.filled()};
}

Task<std::optional<OpeningBalanceModel>> COpeningBalanceForm::save()
{
    // A second call while the request runs gives nothing and leaves the first one alone.
    if (status->isLoading())
        co_return std::nullopt;
    submitted = true;
    // Must come before the checks. contactError() and dueDateError() also give stored refusals, so
    // one left from the last attempt would stop the next save before anything was sent.
    fieldErrors = FieldErrors();
    if (!formKey.validate() || contactError() || dueDateError())
        co_return std::nullopt;

    const auto answer = co_await submit(status, send());
    if (!answer)
        co_return std::nullopt;
    WSnackBar::show(answer->message.value_or(isEditing() ? "Saldo awal diubah." : "Saldo awal dicatat."),
                    WSnackBarType::success);
    handOver(answer->openingBalance, savedAfterLeaving_);
    co_return answer->openingBalance;
}

Task<OpeningBalanceDetailResponse> COpeningBalanceForm::send()
{
    try {
        co_return co_await (editedId_ ? repository_->update(*editedId_, param()) : repository_->create(param()));
    } catch (const ClientFailure& failure) {
        // Keeps the refusals for the fields, then throws on, so that the failure still reaches
        // submit() in save().
        fieldErrors = failure.fieldErrors;
        throw;
    }
}

} // namespace dg
