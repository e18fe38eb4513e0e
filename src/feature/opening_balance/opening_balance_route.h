#pragma once

#include "repository/r_opening_balance/model/opening_balance_model.h"
#include "ui/navigator.h"

#include <functional>

namespace dg {

struct OpeningListArgs {
    OpeningKind kind = OpeningKind::receivable;
    /// Narrows the list to one contact.
    std::optional<OpeningContactModel> contact;
};

struct OpeningFormArgs {
    OpeningKind kind = OpeningKind::receivable;
    std::optional<OpeningContactModel> contact;
    /// The record to edit; nothing for a new one.
    std::optional<OpeningBalanceModel> openingBalance;
    /// Where the form was left while it saved.
    std::function<void()> savedAfterLeaving;
};

struct OpeningDetailArgs {
    QString id;
    OpeningAccess access;
    /// Where the page was left while a change ran, and the change then went through.
    std::function<void()> changedAfterLeaving;
};

struct OpeningBalanceRoute {
    static constexpr auto list = "/opening-balance/list";
    static constexpr auto form = "/opening-balance/form";
    static constexpr auto detail = "/opening-balance/detail";

    static RouteList routes();

    static Task<> toList(OpeningListArgs args = {}) { return closed(Navigator::push(list, std::move(args))); }
    /// Gives the saved record.
    static Task<std::optional<OpeningBalanceModel>> toForm(OpeningFormArgs args)
    {
        return resultOf<OpeningBalanceModel>(Navigator::push(form, std::move(args)));
    }
    /// True when something was changed there.
    static Task<bool> toDetail(OpeningDetailArgs args)
    {
        return closedWithTrue(Navigator::push(detail, std::move(args)));
    }
};

} // namespace dg
