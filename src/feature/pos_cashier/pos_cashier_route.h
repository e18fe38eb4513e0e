#pragma once

#include "base/observable.h"
#include "feature/main/main_route.h"
#include "feature/pos_cashier/pos_success_args.h"
#include "ui/navigator.h"

namespace dg {

struct PosCashierRoute {
    static constexpr auto search = "/pos-cashier/search";
    static constexpr auto cart = "/pos-cashier/cart";
    static constexpr auto listOrder = "/pos-cashier/list-order";
    static constexpr auto orderDetail = "/pos-cashier/order-detail";
    static constexpr auto payment = "/pos-cashier/payment";
    static constexpr auto success = "/pos-cashier/success";
    static constexpr auto summary = "/pos-cashier/summary";

    static RouteList routes();
    /// The cashier as a tab of the shell.
    static QWidget* tab();

    static void toSearch() { spawn(Navigator::push(search)); }
    static void toCart() { spawn(Navigator::push(cart)); }
    static void toListOrder() { spawn(Navigator::push(listOrder)); }
    static void toOrderDetail(QString billId) { spawn(Navigator::push(orderDetail, std::move(billId))); }
    static void toPayment() { spawn(Navigator::push(payment)); }
    /// Takes the payment page's place, so that going back never shows that again.
    static void toSuccess(PosSuccessArgs args) { Navigator::find(payment)->replaceWith(success, std::move(args)); }
    static void toSummary() { spawn(Navigator::push(summary)); }

    /// Back to selling, over an empty cart.
    static void backToCashier();
};

} // namespace dg
