#pragma once

#include "core/controllers/screen_controller.h"
#include "feature/opening_balance/opening_balance_route.h"
#include "repository/r_opening_balance/r_opening_balance.h"
#include "ui/form.h"

namespace dg {

/// Records an opening balance or edits one, and closes its page with the saved record.
class COpeningBalanceForm final : public ScreenController {
public:
    using Error = std::optional<QString>;

    explicit COpeningBalanceForm(const OpeningFormArgs& args);

    Task<std::vector<OpeningContactModel>> searchContacts(QString query);
    Task<std::optional<OpeningBalanceModel>> save();

    static Error validateAmount(const QString& text);
    Error contactError() const;
    Error dueDateError() const;
    /// What the service said of a field, by its wire name.
    Error refusal(const QString& field) const;
    void forgetRefusal(const QString& field);

    QString amountDigits() const;
    EnOpeningBalanceParam param() const;
    bool isEditing() const { return editedId_.has_value(); }

    const OpeningKind kind;
    const bool contactFixed;
    FormKey formKey;
    TextController amountText;
    TextController oldRefText;
    TextController noteText;
    Observable<std::optional<OpeningContactModel>> contact;
    /// Nothing stands for today.
    Observable<std::optional<QDate>> date;
    Observable<std::optional<QDate>> dueDate;
    Observable<Status> status;
    Observable<bool> submitted;
    Observable<FieldErrors> fieldErrors;

private:
    Task<OpeningBalanceDetailResponse> send();

    std::shared_ptr<ROpeningBalance> repository_ = find<ROpeningBalance>();
    std::optional<QString> editedId_;
    std::function<void()> savedAfterLeaving_;
};

} // namespace dg
