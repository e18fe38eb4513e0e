/*
 * Pictures the cashier's shift: its summary, the form that opens one, and both when the service
 * fails. Tests on `ShiftScreens` begin with an open shift, those on plain `Screens` without the
 * fixture opening one. Some tests reach the tab by setting the controller's state, then settle so
 * that the page follows.
 */
#include "feature/pos_cashier/controller/c_pos_cashier.h"
#include "feature/pos_cashier/pos_cashier_route.h"
#include "feature/shared/c_main.h"
#include "repository/r_pos/r_pos.h"
#include "screens/screen_test.h"

namespace dg::test {

class ShiftScreens : public Screens {
protected:
    // The shift is opened at the service first and then read into `CMain`; in the other order
    // there would be no new shift to read.
    ShiftScreens()
    {
        startInShop();
        await(find<RPos>()->openShift("200000"));
        await(find<CMain>()->loadShift());
    }
};

TEST_F(ShiftScreens, Summary)
{
    // The payments add up to the total, 1142500 + 100000 = 1242500. The second product has no
    // unit, so the page also has to list one without it.
    service.inject(Fault::answer("/shifts/summary", R"({"status":true,"detail":{"id":"s","open":"2026-03-20T08:00:00",
        "user_name":"Rani Puspita","opening_shift":200000,"cash_in_hand":1342500,"cash_int":50000,
        "products_sale":1187500,"discount_sale":12500,"tax_total":0,"expenses":95000,"total_payment":1242500,
        "payment_sales":[{"name":"Tunai","subtotal":1142500},{"name":"QRIS","subtotal":100000}],
        "product_sales":[{"name":"Kopi Bubuk Lereng Asri 165 g","category":"Minuman","unit":"Pcs","qty":12,
                          "subtotal":282000},{"name":"Beras Pulen Cap Padi Emas 5 kg","category":"Sembako","qty":4,
                          "subtotal":302000}],
        "return_sales":[]}})"_js));
    open("/pos-cashier/summary");
    shoot({}, 1400);
    // The count in the label is that of the entries in `product_sales`, two, and not of the 16
    // pieces sold. Adding a product to the answer means changing this name too.
    click("Terjual (2)");
    shoot("sold");
    click("Refund (0)");
    shoot("refunds");
    click("Ringkasan");
    click("pos.closeShift.submit");
    shoot("confirm");
}

TEST_F(ShiftScreens, DesktopSection)
{
    find<CMain>()->tabIndex = 2;
    settle();
    findController<CPosCashier>()->deskSection = PosDeskSection::summary;
    settle();
    shootAsIs("desk-summary");
}

TEST_F(ShiftScreens, SummaryFailed)
{
    service.inject(Fault::status("/shifts/summary", 400));
    open("/pos-cashier/summary");
    shoot("failed");
}

TEST_F(Screens, OpenShift)
{
    startInShop();
    find<CMain>()->tabIndex = 2;
    settle();
    shoot("open-shift");
    click("Buka Kasir");
    shoot("open-shift-refused");
    click("posDesk.shift");
    shootAsIs("open-shift-dialog");
}

TEST_F(Screens, ShiftStateFailed)
{
    // Injected before the start, so that the first reading of the shift already fails.
    service.inject(Fault::status("/shifts/summary", 500));
    startInShop();
    find<CMain>()->tabIndex = 2;
    settle();
    shoot("shift-failed");
}

} // namespace dg::test
