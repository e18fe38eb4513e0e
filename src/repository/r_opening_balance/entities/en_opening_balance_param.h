/*
 * Carries what a user enters to record or change an opening balance and to pay one, each turned
 * into a request body by its own toJson.
 */
#pragma once

#include "base/json_fwd.h"
#include "repository/r_opening_balance/model/opening_kind.h"

#include <QDate>

namespace dg {

struct EnOpeningBalanceParam {
    OpeningKind kind = OpeningKind::receivable;
    QString contactId;
    /// Digits only.
    QString amount;
    std::optional<QDate> date;
    std::optional<QDate> dueDate;
    std::optional<QString> oldRef;
    std::optional<QString> note;

    // Creating keeps the default, while RIOpeningBalance::update passes false.
    Json toJson(bool withKind = true) const;
};

struct EnOpeningPaymentParam {
    /// Digits only.
    QString amount;
    /// The id of the payment method.
    QString paymentMethode;
    QDate paymentDate;
    std::optional<QString> note;

    Json toJson() const;
};

} // namespace dg
