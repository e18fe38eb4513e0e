#include "core/offline/pricing_preview.h"
#include "repository/r_attendance/ri_attendance.h"
#include "repository/r_auth/ri_auth.h"
#include "repository/r_crm/ri_crm.h"
#include "repository/r_finance/ri_finance.h"
#include "repository/r_main/ri_main.h"
#include "repository/r_offline/ri_offline.h"
#include "repository/r_opening_balance/ri_opening_balance.h"
#include "repository/r_opname_stock/ri_opname_stock.h"
#include "repository/r_pos/ri_pos.h"
#include "repository/r_report/ri_analytics.h"
#include "repository/r_report/ri_report.h"
#include "repository/r_salary/ri_salary.h"
#include "repository/r_settings/ri_settings.h"
#include "support/service_test.h"

namespace dg::test {
namespace {

/// The request alone: whatever comes back, and whether it can be read, is another test's business.
template <class T>
Task<> sent(Task<T> request)
{
    co_await attempt(std::move(request));
}

struct Endpoint {
    QString name;
    std::function<Task<>()> call;
    QByteArray method;
    QString path;
    /// In any order: the sandbox keeps a query as a map.
    QStringList query;
    /// In the order they are sent.
    QStringList body;
    /// A header that must come with it, and its value.
    std::pair<QString, QString> header;
};

QStringList keysOf(const Json& body)
{
    QStringList keys;
    if (body.is_object()) {
        for (const auto& [key, value] : body.items())
            keys.push_back(QString::fromStdString(key));
    }
    return keys;
}

} // namespace

class EndpointsTest : public ServiceTest {
protected:
    EndpointsTest() { service.inject(Fault::answer("", Json::object())); }

    std::shared_ptr<RIAuth> auth = std::make_shared<RIAuth>(api);
    std::shared_ptr<RIMain> main = std::make_shared<RIMain>(api);
    std::shared_ptr<RIPos> pos = std::make_shared<RIPos>(api);
    std::shared_ptr<RISettings> settings = std::make_shared<RISettings>(api);
    std::shared_ptr<RIOffline> offline = std::make_shared<RIOffline>(api);
    std::shared_ptr<HttpPricingPreview> preview = std::make_shared<HttpPricingPreview>(api);
    std::shared_ptr<RIFinance> finance = std::make_shared<RIFinance>(api);
    std::shared_ptr<RICrm> crm = std::make_shared<RICrm>(api);
    std::shared_ptr<RIOpeningBalance> opening = std::make_shared<RIOpeningBalance>(api);
    std::shared_ptr<RIOpnameStock> opname = std::make_shared<RIOpnameStock>(api);
    std::shared_ptr<RIAttendance> attendance = std::make_shared<RIAttendance>(api);
    std::shared_ptr<RISalary> salary = std::make_shared<RISalary>(api);
    std::shared_ptr<RIReport> report = std::make_shared<RIReport>(api);
    std::shared_ptr<RIAnalytics> analytics = std::make_shared<RIAnalytics>(api, [this] { return session->store; });

    const DateRange march{QDate(2026, 3, 1), QDate(2026, 3, 31)};
    const IdNameModel region{.id = "r-1", .name = "Jawa Barat"};
};

TEST_F(EndpointsTest, EachCallSendsTheMethodPathQueryAndBodyThatTheServiceExpects)
{
    const QString base = "/mobile-service/v1";
    const QString web = "/service/v1";
    const EnOTPPasswordParam reset{
        .email = "a@b.test", .password = "rahasia12", .passwordConfirmation = "rahasia12", .twoFactorCode = "123456"};
    const EnOpeningBalanceParam balance{.contactId = "c-1",
                                        .amount = "1000",
                                        .date = QDate(2026, 3, 1),
                                        .dueDate = QDate(2026, 3, 30),
                                        .oldRef = "B-1",
                                        .note = "lama"};
    const EnPricingPreviewParam cart{
        .customerId = "c-1", .billId = "b-1", .shipping = "0", .voucherCode = "HEMAT", .exchanges = {{.id = "e-1"}}};
    const std::vector<Endpoint> endpoints{
        // The account
        {"login",
         [&] { return sent(auth->login({"a@b.test", "rahasia12"})); },
         "POST",
         base + "/authentication/signin",
         {},
         {"email", "password"}},
        {"requestRegisterEmailOtp",
         [&] { return sent(auth->requestRegisterEmailOtp("a@b.test", "Budi")); },
         "POST",
         base + "/authentication/register/otp/email",
         {},
         {"email", "name"}},
        {"register",
         [&] { return sent(auth->registerAccount({"Budi", "a@b.test", "628123", "x", "x", "1", ""})); },
         "POST",
         base + "/authentication/register",
         {},
         {"name", "email", "phone", "password", "password_confirmation", "affiliate_code", "otp"}},
        {"otpRegister",
         [&] { return sent(auth->otpRegister()); },
         "POST",
         base + "/authentication/register/send-verify-code",
         {},
         {}},
        {"verifyOTPRegister",
         [&] { return sent(auth->verifyOTPRegister("1234")); },
         "POST",
         base + "/authentication/register/mail-verification",
         {},
         {"two_factor_code"}},
        {"registerBusiness",
         [&] { return sent(auth->registerBusiness({"Warung", "t-1", "Jl.", region, region, region})); },
         "POST",
         base + "/authentication/register/business",
         {},
         {"name", "business_type_id", "address", "business_type_subscribe", "province", "city", "district"}},
        {"businessTypes", [&] { return sent(auth->businessTypes()); }, "GET", web + "/master/business-type", {"limit"}},
        {"provinces", [&] { return sent(auth->provinces()); }, "GET", web + "/directory/provinces", {"limit"}},
        {"cities", [&] { return sent(auth->cities("p-1")); }, "GET", web + "/directory/cities", {"limit", "province"}},
        {"districts",
         [&] { return sent(auth->districts("c-1")); },
         "GET",
         web + "/directory/districts",
         {"limit", "city"}},
        {"otpPassword",
         [&] { return sent(auth->otpPassword("a@b.test")); },
         "POST",
         base + "/authentication/forget-password/ask-code",
         {},
         {"email"}},
        {"verifyOTPPassword",
         [&] { return sent(auth->verifyOTPPassword({.email = "a@b.test", .twoFactorCode = "1"})); },
         "POST",
         base + "/authentication/forget-password/verification-code",
         {},
         {"email", "two_factor_code"}},
        {"updatePassword",
         [&] { return sent(auth->updatePassword(reset)); },
         "POST",
         base + "/authentication/forget-password/change",
         {},
         {"email", "password", "password_confirmation", "two_factor_code"}},
        {"logout", [&] { return sent(auth->logout()); }, "POST", base + "/authentication/signout", {}, {}},
        {"getProfile", [&] { return sent(auth->getProfile()); }, "GET", base + "/authentication/profile"},
        {"updateProfile",
         [&] { return sent(auth->updateProfile({.name = "Budi"})); },
         "POST",
         base + "/authentication/profile/update",
         {},
         {"name"}},
        {"changePassword",
         [&] { return sent(auth->changePassword({"a", "b", "b"})); },
         "POST",
         base + "/authentication/profile/password",
         {},
         {"password", "new_password", "password_confirmation"}},
        {"otpEmail",
         [&] { return sent(auth->otpEmail({.email = "a@b.test"})); },
         "POST",
         base + "/authentication/profile/email/ask-code",
         {},
         {"email", "with_code"}},
        {"changeEmail",
         [&] { return sent(auth->changeEmail({"a@b.test", true, "123456"})); },
         "POST",
         base + "/authentication/profile/email/change-email",
         {},
         {"email", "with_code", "code"}},
        {"otpPhone",
         [&] { return sent(auth->otpPhone({.phone = "628123"})); },
         "POST",
         base + "/authentication/profile/ask-verification",
         {},
         {"phone"}},
        {"changePhone",
         [&] { return sent(auth->changePhone({"628123", "123456"})); },
         "POST",
         base + "/authentication/profile/phone",
         {},
         {"phone", "otp"}},
        {"getStoreList",
         [&] { return sent(main->getStoreList("kopi", 2)); },
         "GET",
         base + "/app/settings/stores",
         {"name", "limit", "page"}},
        {"getDashboard",
         [&] { return sent(main->getDashboard(march.start)); },
         "GET",
         base + "/app/dashboard",
         {"date"}},

        // The cashier
        {"getSettingPos", [&] { return sent(pos->getSettingPos()); }, "GET", base + "/app/pos/components"},
        {"getCategories",
         [&] { return sent(pos->getCategories({.name = "mi"})); },
         "GET",
         base + "/app/pos/components/categories",
         {"only_parent", "name"}},
        {"getProducts",
         [&] { return sent(pos->getProducts({.name = "mi", .category = "c-1"})); },
         "GET",
         base + "/app/pos/components/products",
         {"name", "category", "limit", "page", "must_stock"}},
        {"getSuggestion",
         [&] { return sent(pos->getSuggestion("mi")); },
         "GET",
         base + "/app/pos/components/query",
         {"name", "limit", "offset"}},
        {"scanBarcode",
         [&] { return sent(pos->scanBarcode("899")); },
         "POST",
         base + "/app/pos/components/barcode",
         {},
         {"barcode"}},
        {"getCustomers",
         [&] { return sent(pos->getCustomers({.name = "Budi"})); },
         "GET",
         base + "/app/pos/components/customers",
         {"name", "limit", "page"}},
        {"getPayments", [&] { return sent(pos->getPayments()); }, "GET", base + "/app/pos/components/payment"},
        {"getDiscounts",
         [&] { return sent(pos->getDiscounts()); },
         "GET",
         base + "/app/pos/components/discounts",
         {"limit", "page"}},
        {"checkVoucher",
         [&] { return sent(pos->checkVoucher({{"voucher", {{"code", "HEMAT"}}}, {"shipping", "0"}})); },
         "POST",
         base + "/app/pos/discounts/voucher",
         {},
         {"voucher", "shipping"}},
        {"getExchangeItems",
         [&] { return sent(pos->getExchangeItems("level-1")); },
         "GET",
         base + "/app/pos/components/exchange-items",
         {"level", "limit", "page"}},
        {"createTransaction",
         [&] { return sent(pos->createTransaction({{"items", Json::array()}}, "mob-1")); },
         "POST",
         base + "/app/pos/transactions/create",
         {},
         {"items"},
         {"Idempotency-Key", "mob-1"}},
        {"getHoldBills",
         [&] { return sent(pos->getHoldBills({.ref = "H-1"})); },
         "GET",
         base + "/app/pos/transactions",
         {"status", "limit", "page", "ref"}},
        {"getBillDetail", [&] { return sent(pos->getBillDetail("x-1")); }, "GET",
         base + "/app/pos/transactions/detail/x-1"},
        {"removeBill", [&] { return sent(pos->removeBill("x-1")); }, "DELETE",
         base + "/app/pos/transactions/remove-bill/x-1"},
        {"getShiftSummary", [&] { return sent(pos->getShiftSummary()); }, "GET", base + "/app/pos/shifts/summary"},
        {"openShift",
         [&] { return sent(pos->openShift("100000")); },
         "POST",
         base + "/app/pos/shifts/open",
         {},
         {"amount"}},
        {"closeShift",
         [&] { return sent(pos->closeShift("100000", 2)); },
         "POST",
         base + "/app/pos/shifts/close",
         {},
         {"amount", "pending_offline"}},
        {"preview",
         [&] { return sent(preview->preview(cart)); },
         "POST",
         base + "/app/pos/discounts/preview",
         {},
         {"id", "items", "customer", "hold_transaction", "tax", "service", "shipping", "discount", "additional",
          "voucher", "exchange_point", "payment_information"}},
        {"getContactSupport", [&] { return sent(settings->getContactSupport()); }, "GET",
         base + "/app/settings/components/contact-support"},
        {"getStoreDetail", [&] { return sent(settings->getStoreDetail("x-1")); }, "GET",
         base + "/app/settings/stores/detail/x-1"},
        {"updateStore",
         [&] { return sent(settings->updateStore("x-1", {{"name", "Warung"}, {"phone", "0812"}})); },
         "POST",
         base + "/app/settings/stores/update/x-1",
         {},
         {"name", "phone"}},
        {"getStruck", [&] { return sent(settings->getStruck("x-1")); }, "GET",
         base + "/app/settings/stores/struck/x-1"},
        {"updateStruck",
         [&] { return sent(settings->updateStruck("x-1", {})); },
         "POST",
         base + "/app/settings/stores/struck/update/x-1",
         {},
         {"logo_struk", "name_struk", "address_struk", "phone_struk", "email_struk", "footer_text"}},

        // What lets the cashier sell while the service is away
        {"catalog",
         [&] { return sent(offline->catalog("store-1", 5, "v5")); },
         "GET",
         base + "/app/pos/offline/catalog",
         {"since"},
         {},
         {"If-None-Match", "v5"}},
        {"customers",
         [&] { return sent(offline->customers("store-1", 2, 5)); },
         "GET",
         base + "/app/pos/offline/customers",
         {"page", "limit", "since"},
         {},
         {"Storeid", "store-1"}},
        {"stocks",
         [&] { return sent(offline->stocks("store-1", 0)); },
         "GET",
         base + "/app/pos/offline/stocks",
         {"since"}},
        {"syncBatch",
         [&] {
             return sent(offline->syncBatch("store-1", "ABC123", Json::array({Json::object()}),
                                            Json::array({{{"client_id", "c-1"}}})));
         },
         "POST",
         base + "/app/pos/transactions/sync",
         {},
         {"device_code", "transactions", "customers"}},

        // The back office
        {"finance.getList",
         [&] {
             return sent(finance->getList({.range = march, .text = "kopi", .type = FinanceType::cashInt, .page = 2}));
         },
         "GET",
         base + "/app/account/cash-int-out",
         {"name", "type", "start_date", "end_date", "limit", "page"}},
        {"finance.create",
         [&] { return sent(finance->create({"Lakban", FinanceType::expense, march.start, "f-1", "cash", Number(5)})); },
         "POST",
         base + "/app/account/cash-int-out/create",
         {},
         {"ref_no", "name", "type", "date", "category", "integrate_shift_register", "payment_methode", "detail",
          "nominal"}},
        {"finance.getCategories",
         [&] { return sent(finance->getCategories("ops")); },
         "GET",
         base + "/app/account/components/categories",
         {"name"}},
        {"getPaymentMethods", [&] { return sent(finance->getPaymentMethods()); }, "GET",
         base + "/app/settings/components/payments"},
        {"crm.getCustomers",
         [&] { return sent(crm->getCustomers("Budi", 2)); },
         "GET",
         base + "/app/crm/customers",
         {"name", "limit", "page"}},
        {"createCustomer",
         [&] {
             return sent(crm->createCustomer({.name = "Ratna",
                                              .gender = CustomerGender::wanita,
                                              .phone = "628123",
                                              .email = "r@b.test",
                                              .nik = "3273010101010001",
                                              .address = "Jl. Dago"}));
         },
         "POST",
         base + "/app/crm/customers/create",
         {},
         {"name", "gender", "phone", "email", "nik", "address"}},
        {"opening.getList",
         [&] { return sent(opening->getList({OpeningKind::payable, OpeningStatusFilter::paid, "c-1", " Agus ", 2})); },
         "GET",
         base + "/app/opening-balances",
         {"kind", "status", "contact", "search", "limit", "page"}},
        {"opening.getDetail", [&] { return sent(opening->getDetail("x-1")); }, "GET",
         base + "/app/opening-balances/detail/x-1"},
        {"opening.create",
         [&] { return sent(opening->create(balance)); },
         "POST",
         base + "/app/opening-balances/create",
         {},
         {"kind", "contact_id", "amount", "date", "due_date", "old_ref", "note"}},
        {"opening.update",
         [&] { return sent(opening->update("x-1", balance)); },
         "POST",
         base + "/app/opening-balances/update/x-1",
         {},
         {"contact_id", "amount", "date", "due_date", "old_ref", "note"}},
        {"opening.pay",
         [&] { return sent(opening->pay("x-1", {"1000", "cash", march.start, "tunai"})); },
         "POST",
         base + "/app/opening-balances/payments/create/x-1",
         {},
         {"amount", "payment_methode", "payment_date", "note"}},
        {"opening.void",
         [&] { return sent(opening->voidBalance("x-1", " Salah ")); },
         "POST",
         base + "/app/opening-balances/void/x-1",
         {},
         {"reason"}},
        {"opening.delete", [&] { return sent(opening->remove("x-1")); }, "DELETE",
         base + "/app/opening-balances/delete/x-1"},
        {"contacts.customers",
         [&] { return sent(opening->contacts(OpeningKind::receivable, "Bu")); },
         "GET",
         base + "/app/crm/components/customers",
         {"name"}},
        {"contacts.suppliers",
         [&] { return sent(opening->contacts(OpeningKind::payable, "Gr")); },
         "GET",
         base + "/app/crm/components/suppliers",
         {"name"}},
        {"access", [&] { return sent(opening->access()); }, "GET", base + "/authentication/get-my-permission"},
        {"getVariations",
         [&] { return sent(opname->getVariations("minyak")); },
         "GET",
         base + "/app/inventory/components/variations",
         {"name", "limit", "page"}},
        {"opname.create",
         [&] { return sent(opname->create({EnOpnameItem{.variationId = "v-1"}})); },
         "POST",
         base + "/app/transactions/opname-stock/create",
         {},
         {"date", "ref_no", "note", "items"}},
        {"getSetting", [&] { return sent(attendance->getSetting()); }, "GET", base + "/app/hrm/attendances/settings"},
        {"checkIn",
         [&] { return sent(attendance->checkIn({-6.9, 107.6})); },
         "POST",
         base + "/app/hrm/attendances/check-int",
         {},
         {"lang", "long"}},
        {"checkOut",
         [&] { return sent(attendance->checkOut({-6.9, 107.6})); },
         "POST",
         base + "/app/hrm/attendances/check-out",
         {},
         {"lang", "long"}},
        {"earlyOut",
         [&] { return sent(attendance->earlyOut("sakit")); },
         "POST",
         base + "/app/hrm/attendances/ask-early-out",
         {},
         {"note"}},
        {"getHistory",
         [&] { return sent(attendance->getHistory(march, 2)); },
         "GET",
         base + "/app/hrm/attendances/history",
         {"start_date", "end_date", "limit", "page"}},
        {"getSalaries",
         [&] { return sent(salary->getSalaries(2)); },
         "GET",
         base + "/app/hrm/salaries",
         {"limit", "page"}},
        {"getSalaryDetail", [&] { return sent(salary->getSalaryDetail("x-1")); }, "GET",
         base + "/app/hrm/salaries/detail/x-1"},
        {"getKasbon",
         [&] { return sent(salary->getKasbon(march, 2)); },
         "GET",
         base + "/app/hrm/kasbon",
         {"start_date", "end_date", "limit", "page"}},
        {"addKasbon",
         [&] { return sent(salary->addKasbon(Number(50000), "Bensin")); },
         "POST",
         base + "/app/hrm/kasbon/store",
         {},
         {"amount", "subject"}},
        {"updateKasbon",
         [&] { return sent(salary->updateKasbon("x-1", {Number(50000), "Bensin", "antar"})); },
         "POST",
         base + "/app/hrm/kasbon/update/x-1",
         {},
         {"amount", "subject", "detail"}},
        {"deleteKasbon", [&] { return sent(salary->deleteKasbon("x-1")); }, "DELETE",
         base + "/app/hrm/kasbon/delete/x-1"},

        // The reports
        {"getSales",
         [&] { return sent(report->getSales({march, "INV", 10, 2})); },
         "GET",
         base + "/app/reports/sales",
         {"start_date", "end_date", "ref", "limit", "page"}},
        {"getStock",
         [&] { return sent(report->getStock("kopi", 2)); },
         "GET",
         base + "/app/reports/products/stocks",
         {"name", "limit", "page"}},
        {"getAnalisis",
         [&] { return sent(report->getAnalisis(march.start)); },
         "GET",
         base + "/app/analisis",
         {"date"}},
        {"getSaleDetail", [&] { return sent(report->getSaleDetail("x-1")); }, "GET",
         base + "/app/reports/sales/detail/x-1"},
        {"requestVoid",
         [&] { return sent(report->requestVoid("x-1", "Batal Pesan")); },
         "POST",
         base + "/app/reports/sales/void/request/x-1",
         {},
         {"reason"}},
        {"voidSale",
         [&] { return sent(report->voidSale("x-1", "123456")); },
         "POST",
         base + "/app/reports/sales/void/x-1",
         {},
         {"code"}},
        {"getStockAlerts",
         [&] { return sent(analytics->getStockAlerts({.text = "kopi"})); },
         "GET",
         web + "/app/reports/products/stocks/alerts",
         {"name", "limit", "page"}},
        {"getSalePayments",
         [&] { return sent(analytics->getSalePayments(march, {.text = "QRIS"})); },
         "GET",
         web + "/app/reports/payments/transactions/sales",
         {"type", "start_date", "end_date", "store", "method", "limit", "page"}},
        {"analytics.getCategories",
         [&] { return sent(analytics->getCategories(march, 100)); },
         "GET",
         web + "/app/reports/products/categories",
         {"start_date", "end_date", "store", "limit", "page"}},
        {"getTrends",
         [&] { return sent(analytics->getTrends(march.start, {.text = "kopi"})); },
         "GET",
         web + "/app/reports/products/trends",
         {"date", "store", "name", "limit", "page"}},
        {"getTops",
         [&] { return sent(analytics->getTops({.text = "kopi"})); },
         "GET",
         web + "/app/reports/products/tops",
         {"store", "name", "limit", "page"}},
        {"getShifts",
         [&] { return sent(analytics->getShifts(march, 10, 2)); },
         "GET",
         web + "/app/reports/stores/shifts",
         {"start_date", "end_date", "store", "limit", "page"}},
        {"getShiftDetail", [&] { return sent(analytics->getShiftDetail("x-1")); }, "GET",
         web + "/app/reports/stores/shifts/detail/x-1"},
    };

    for (const Endpoint& endpoint : endpoints) {
        SCOPED_TRACE(endpoint.name.toStdString());
        const std::size_t before = service.requests("").size();
        await(endpoint.call());
        const auto asked = service.requests("");
        ASSERT_EQ(asked.size(), before + 1);
        const sandbox::Request& request = asked.back();
        EXPECT_EQ(request.method, endpoint.method);
        EXPECT_EQ(request.path, endpoint.path);
        QStringList query = endpoint.query;
        query.sort();
        EXPECT_EQ(request.query.keys(), query);
        EXPECT_EQ(keysOf(request.json()), endpoint.body);
        if (!endpoint.header.first.isEmpty())
            EXPECT_EQ(request.headers.value(endpoint.header.first), endpoint.header.second);
    }
}

} // namespace dg::test
