#pragma once

#include "base/json_fwd.h"
#include "base/number.h"
#include "repository/r_opening_balance/model/opening_kind.h"

#include <QStringList>

#include <vector>

namespace dg {

// Unlike most answers, these are read loosely: a blank text counts as missing, and what is missing takes a default.
// Money stays decimal text.

/// Money in any JSON form as text: 150000.0 gives "150000", and nothing gives "0".
QString moneyText(const Json& json);
/// 0 for a text that is no number.
Decimal moneyValue(const QString& text);

struct OpeningContactModel {
    QString id;
    QString name = "-";
    std::optional<QString> phone;

    static OpeningContactModel fromJson(const Json& json);
    /// The objects of a list; nothing for any other value.
    static std::vector<OpeningContactModel> listFromJson(const Json& json);
};

/// A debt from before the shop began to use Dagangora.
struct OpeningBalanceModel {
    QString id;
    OpeningKind kind = OpeningKind::receivable;
    QString status = "final";
    QString paymentStatus = "due";
    QString amount = "0";
    QString paid = "0";
    QString due = "0";
    QString date;
    std::optional<QString> dueDate;
    std::optional<QString> refNo;
    /// The number of the old paper note.
    std::optional<QString> oldRef;
    std::optional<QString> note;
    std::optional<QString> voidReason;
    std::optional<QString> createdBy;
    OpeningContactModel contact;

    static OpeningBalanceModel fromJson(const Json& json);

    bool isVoid() const { return status == "void"; }
    bool isPaid() const { return !isVoid() && paymentStatus == "paid"; }
    bool hasPayment() const { return moneyValue(paid).sign() > 0; }
    bool editable() const { return !isVoid() && !hasPayment(); }
    bool canPay() const { return !isVoid() && !isPaid() && moneyValue(due).sign() > 0; }
    QString statusLabel() const;
};

struct OpeningSummaryModel {
    qint64 count = 0;
    QString amount = "0";
    QString due = "0";

    static OpeningSummaryModel fromJson(const Json& json);
};

struct OpeningPaymentModel {
    QString amount = "0";
    std::optional<QString> method;
    std::optional<QString> date;
    std::optional<QString> note;

    static OpeningPaymentModel fromJson(const Json& json);
};

/// What the user may do with opening balances.
struct OpeningAccess {
    bool view = false;
    bool create = false;
    bool remove = false;
    bool payment = false;

    static OpeningAccess fromPermissions(const QStringList& permissions);
};

struct OpeningBalanceListResponse {
    std::vector<OpeningBalanceModel> openingBalances;
    std::optional<Number> totalRows;
    OpeningSummaryModel summary;

    static OpeningBalanceListResponse fromJson(const Json& json);
};

struct OpeningBalanceDetailResponse {
    OpeningBalanceModel openingBalance;
    std::vector<OpeningPaymentModel> payments;
    std::optional<QString> message;

    static OpeningBalanceDetailResponse fromJson(const Json& json);
};

} // namespace dg
