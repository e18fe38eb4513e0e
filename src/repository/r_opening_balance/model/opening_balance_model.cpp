/*
 * Turns the service's JSON into the opening balance models. The response readers sit on top and
 * call the model readers, which in turn take single values through text, number and moneyText, so
 * defaults are chosen in one place. Lists go through objectsOf, which passes over entries of the
 * wrong form. Amounts stay text here and become numbers only when moneyValue is called.
 */
#include "repository/r_opening_balance/model/opening_balance_model.h"

#include "base/json.h"

namespace dg {
namespace {

// Blanks are trimmed before the test, so "  " gives nothing and the caller's value_or default
// applies.
std::optional<QString> text(const Json& json, std::string_view key)
{
    const QString value = anyToString(member(json, key)).value_or(QString()).trimmed();
    return value.isEmpty() ? std::nullopt : std::optional(value);
}

// Null gives nothing rather than 0, which lets totalRows stay unknown while the summary count
// chooses 0 for itself.
std::optional<Number> number(const Json& json, std::string_view key)
{
    const Json& value = member(json, key);
    return value.is_null() ? std::nullopt : std::optional(asNumber(value));
}

// Needs a static fromJson in Model. A value that is no array gives an empty vector, and entries
// that are not objects are skipped, so the result can be shorter than the list: [{...}, null, 5]
// gives one model.
template <class Model>
std::vector<Model> objectsOf(const Json& list)
{
    std::vector<Model> models;
    if (!list.is_array())
        return models;
    for (const Json& entry : list) {
        if (entry.is_object())
            models.push_back(Model::fromJson(entry));
    }
    return models;
}

} // namespace

QString moneyText(const Json& json)
{
    // Numbers go through Decimal so that their text has one form however the number was written.
    if (json.is_number())
        return asNumber(json).toDecimal().toString();
    // Text is only trimmed, not checked: " 5000 " gives "5000", but "abc" stays "abc" and counts
    // as 0 once moneyValue parses it.
    const QString value = anyToString(json).value_or(QString()).trimmed();
    return value.isEmpty() ? "0" : value;
}

Decimal moneyValue(const QString& text)
{
    return Decimal::parse(text).value_or(0);
}

OpeningContactModel OpeningContactModel::fromJson(const Json& json)
{
    return {
        .id = text(json, "id").value_or(""), .name = text(json, "name").value_or("-"), .phone = text(json, "phone")};
}

std::vector<OpeningContactModel> OpeningContactModel::listFromJson(const Json& json)
{
    return objectsOf<OpeningContactModel>(json);
}

OpeningBalanceModel OpeningBalanceModel::fromJson(const Json& json)
{
    // Only the exact text "payable" makes a payable; a missing or unknown kind reads as a
    // receivable. With no status, payment status or amounts the result is a final, unpaid balance
    // with "0" due, which canPay() refuses because nothing is left to pay. The creator is reduced
    // to the name inside its object.
    return {.id = text(json, "id").value_or(""),
            .kind = text(json, "kind") == "payable" ? OpeningKind::payable : OpeningKind::receivable,
            .status = text(json, "status").value_or("final"),
            .paymentStatus = text(json, "payment_status").value_or("due"),
            .amount = moneyText(member(json, "amount")),
            .paid = moneyText(member(json, "paid")),
            .due = moneyText(member(json, "due")),
            .date = text(json, "date").value_or(""),
            .dueDate = text(json, "due_date"),
            .refNo = text(json, "ref_no"),
            .oldRef = text(json, "old_ref"),
            .note = text(json, "note"),
            .voidReason = text(json, "void_reason"),
            .createdBy = text(member(json, "created_by"), "name"),
            .contact = OpeningContactModel::fromJson(member(json, "contact"))};
}

QString OpeningBalanceModel::statusLabel() const
{
    // Void must be tested first: isPaid() is false for a void balance, which would otherwise be
    // shown as "Belum lunas".
    if (isVoid())
        return "Dibatalkan";
    return isPaid() ? "Lunas" : "Belum lunas";
}

OpeningSummaryModel OpeningSummaryModel::fromJson(const Json& json)
{
    // A missing count is shown as 0, the same as an empty list.
    return {.count = number(json, "count").value_or(0).toInt64(),
            .amount = moneyText(member(json, "amount")),
            .due = moneyText(member(json, "due"))};
}

OpeningPaymentModel OpeningPaymentModel::fromJson(const Json& json)
{
    return {.amount = moneyText(member(json, "amount")),
            .method = text(member(json, "method"), "name"),
            .date = text(json, "date"),
            .note = text(json, "note")};
}

OpeningAccess OpeningAccess::fromPermissions(const QStringList& permissions)
{
    // Each right needs its own exact entry and none implies another: a list with just
    // "opening_balance_create" gives create without view. A right that is not listed stays false.
    return {.view = permissions.contains("opening_balance_view"),
            .create = permissions.contains("opening_balance_create"),
            .remove = permissions.contains("opening_balance_delete"),
            .payment = permissions.contains("opening_balance_payment")};
}

OpeningBalanceListResponse OpeningBalanceListResponse::fromJson(const Json& json)
{
    // totalRows has no default, so a caller can tell an unknown total from a total of 0.
    return {.openingBalances = objectsOf<OpeningBalanceModel>(member(asObject(json), "opening_balances")),
            .totalRows = number(json, "totalRows"),
            .summary = OpeningSummaryModel::fromJson(member(json, "summary"))};
}

OpeningBalanceDetailResponse OpeningBalanceDetailResponse::fromJson(const Json& json)
{
    // Without a payments array the vector is empty, and a blank message counts as none.
    return {.openingBalance = OpeningBalanceModel::fromJson(asObject(member(json, "opening_balance"))),
            .payments = objectsOf<OpeningPaymentModel>(member(json, "payments")),
            .message = text(json, "message")};
}

} // namespace dg
