/*
 * Keeps the debts that a shop brings along from before, owed by customers (receivable) or to
 * suppliers (payable), and serves the routes to list, record, edit, pay, void and delete them.
 * They live in the store's Debts book. A handler finds its debt through debtOf() or the stricter
 * untouchedDebtOf(), changes it in place and mostly answers with detailJson(). What is paid, due
 * or open is worked out from the payments and the void reason on each read, so there is no stored
 * balance to keep in step.
 */
#include "base/iso_time.h"
#include "sandbox/endpoints/endpoints.h"

namespace dg::sandbox {
namespace {

struct Contact {
    QString id;
    QString name;
    QString phone;
};

struct Instalment {
    Decimal amount;
    QString method;
    QDate date;
    QString note;
};

struct Debt {
    QString kind;
    Contact contact;
    Decimal amount;
    QDate date;
    std::optional<QDate> dueDate;
    QString oldRef;
    QString note;
    std::vector<Instalment> payments;
    // Having a value is what makes a debt void, even if the text is empty.
    std::optional<QString> voidReason;
    QString createdBy = "Sari Wulandari";
    QString id;
    QString refNo;

    Decimal paid() const
    {
        Decimal sum;
        for (const Instalment& payment : payments)
            sum += payment.amount;
        return sum;
    }

    // A void debt owes nothing. Otherwise 1'250'000 with payments of 500'000 and 250'000 leaves
    // 500'000.
    Decimal due() const { return voidReason ? 0 : amount - paid(); }
    // Void is tested first, because a void debt has nothing due and would otherwise read as paid.
    QString state() const { return voidReason ? "void" : due().isZero() ? "paid" : "open"; }
};

Contact contactOf(const Customer& customer)
{
    return {customer.id, customer.name, customer.phone};
}

struct Debts {
    Debts(Shop& shop, Store& store)
    {
        // The samples reach up to customer 5, so fewer than six customers mean an empty list. The
        // suppliers are there either way.
        if (store.customers.size() < 6)
            return;
        // A negative number of days lies ahead: ago(-20) is a due date 20 days from now.
        const auto ago = [&](int days) { return shop.now().date().addDays(-days); };
        const auto customer = [&](std::size_t index) { return contactOf(store.customers[index]); };
        add({"receivable", customer(5), 60'000, ago(130), {}, "", "", {}, "Sudah tercatat di nota lain"});
        add({"receivable", customer(2), 85'000, ago(110), {}, "B-087", "", {{85'000, "Tunai", ago(40)}}});
        add({"receivable",
             customer(3),
             1'250'000,
             ago(95),
             ago(-20),
             "B-102",
             "Beras dan minyak untuk warung",
             {{500'000, "Transfer Bank", ago(30), "Cicilan pertama"}, {250'000, "Tunai", ago(9)}}});
        add({"receivable", customer(1), 150'000, ago(80), ago(-10), "B-118"});
        add({"payable",
             suppliers[0],
             4'800'000,
             ago(90),
             ago(-30),
             "F-20931",
             "",
             {{2'000'000, "Transfer Bank", ago(25)}}});
        add({"payable", suppliers[1], 975'000, ago(70)});
    }

    // Puts the debt in front, which is why the samples above are added oldest first. The first one
    // becomes opening-1 with SA-0001. The reference points into the list and holds until the debt
    // is erased.
    Debt& add(Debt debt)
    {
        debt.id = "opening-" + QString::number(++lastNumber);
        debt.refNo = "SA-" + QString::number(lastNumber).rightJustified(4, u'0');
        return list.emplace_front(std::move(debt));
    }

    std::vector<Contact> suppliers{{"supplier-1", "CV Sumber Pangan Priangan", "02270003301"},
                                   {"supplier-2", "Agen Telur Pak Maman", "6281200003302"},
                                   {"supplier-3", "Grosir Tirta Lestari", "02270003303"}};
    /// Newest first.
    std::deque<Debt> list;
    // Only goes up, so the number of a deleted debt is not given out again.
    int lastNumber = 0;
};

Debts& debtsOf(const Call& call)
{
    return call.store().book<Debts>(call.shop);
}

Json contactJson(const Contact& contact)
{
    return {{"id", contact.id}, {"name", contact.name}, {"phone", contact.phone}};
}

Json debtJson(const Debt* debt)
{
    // A void debt has the payment_status "due" although its due amount is 0.00, so the status must
    // be read along with it.
    return {{"id", debt->id},
            {"kind", debt->kind},
            {"status", debt->voidReason ? "void" : "final"},
            {"payment_status", debt->state() == "paid" ? "paid" : "due"},
            {"amount", debt->amount.toFixed(2)},
            {"paid", debt->paid().toFixed(2)},
            {"due", debt->due().toFixed(2)},
            {"date", isoDay(debt->date)},
            {"due_date", debt->dueDate ? Json(isoDay(*debt->dueDate)) : Json()},
            {"ref_no", debt->refNo},
            {"old_ref", debt->oldRef},
            {"note", debt->note},
            {"void_reason", debt->voidReason},
            {"created_by", {{"name", debt->createdBy}}},
            {"contact", contactJson(debt->contact)}};
}

Json detailJson(const Debt& debt, const QString& message = {})
{
    Json answer = done(message);
    answer["opening_balance"] = debtJson(&debt);
    answer["payments"] = jsonList(debt.payments, [](const Instalment& payment) {
        return Json{{"amount", payment.amount.toFixed(2)},
                    {"method", {{"name", payment.method}}},
                    {"date", isoDay(payment.date)},
                    {"note", payment.note}};
    });
    return answer;
}

Debt& debtOf(const Call& call)
{
    if (Debt* debt = findById(debtsOf(call).list, call.id))
        return *debt;
    throw Refusal{404, "Saldo awal tidak ditemukan."};
}

// For editing and deleting. Both conditions are needed: voidDebt() clears the payments, so a void
// debt would pass a check of the payments alone.
Debt& untouchedDebtOf(const Call& call)
{
    Debt& debt = debtOf(call);
    if (debt.voidReason || !debt.payments.empty())
        throw Refusal{422, "Saldo awal ini sudah dibayar atau dibatalkan."};
    return debt;
}

// Looks only in the list that fits the kind, so a customer can't be owed a payable. A kind other
// than these two finds no contact and is refused here, which makes this the check on the kind as
// well.
Contact chosenContact(const Call& call, const QString& kind)
{
    const QString id = call.text("contact_id");
    if (const Contact* supplier = findById(debtsOf(call).suppliers, id); supplier && kind == "payable")
        return *supplier;
    if (const Customer* customer = findById(call.store().customers, id); customer && kind == "receivable")
        return contactOf(*customer);
    refuseField("contact_id", "Kontak tidak ditemukan.");
}

// Works on a copy, so a refusal halfway leaves the stored debt as it was. The id, number, kind and
// creator are carried over. Without a date it takes today, and without a due date an earlier one
// is dropped.
Debt filledIn(const Call& call, Debt debt)
{
    debt.contact = chosenContact(call, debt.kind);
    debt.amount = call.amount("amount", "Jumlah");
    debt.date = call.day("date").value_or(call.shop.now().date());
    debt.dueDate = call.day("due_date");
    debt.oldRef = call.text("old_ref");
    debt.note = call.text("note");
    return debt;
}

Response list(const Call& call)
{
    std::vector<const Debt*> found;
    Decimal amount;
    Decimal due;
    for (const Debt& debt : debtsOf(call).list) {
        // The contact's own id is the fallback, so a request without "contact" matches them all.
        // The kind has no such fallback and must be equal.
        const bool isMeant = debt.kind == call.query("kind") && call.matches("status", debt.state())
                             && call.request.query.value("contact", debt.contact.id) == debt.contact.id;
        if (isMeant
            && (call.matches("search", debt.contact.name) || call.matches("search", debt.refNo)
                || call.matches("search", debt.oldRef))) {
            found.push_back(&debt);
            // Void debts are listed and counted but add nothing to the sums.
            amount += debt.voidReason ? 0 : debt.amount;
            due += debt.due();
        }
    }
    Json answer = call.page("opening_balances", found, debtJson);
    // Sums up all the debts found, not just those on the page.
    answer["summary"] = {{"count", found.size()}, {"amount", amount.toFixed(2)}, {"due", due.toFixed(2)}};
    return answer;
}

Response create(const Call& call)
{
    // The contact and amount are checked before add() runs, so a refused request uses up no
    // number.
    const Debt debt = filledIn(call, {.kind = call.required("kind", "Jenis"), .createdBy = call.account().name});
    return detailJson(debtsOf(call).add(debt), "Saldo awal berhasil dicatat.");
}

Response update(const Call& call)
{
    Debt& debt = untouchedDebtOf(call);
    debt = filledIn(call, debt);
    return detailJson(debt, "Saldo awal berhasil diubah.");
}

Response pay(const Call& call)
{
    Debt& debt = debtOf(call);
    const Decimal amount = call.amount("amount", "Jumlah bayar");
    // Paying exactly what is due is allowed and settles the debt. This also stops payments on a
    // void debt, where 0 is due.
    if (amount > debt.due())
        refuseField("amount", "Jumlah bayar melebihi sisa.");
    const PaymentMethod* method = findById(call.store().catalog.paymentMethods, call.text("payment_methode"));
    if (!method && call.text("payment_methode") != "cash")
        refuseField("payment_methode", "Cara bayar tidak ditemukan.");
    // Keeps the name of the method and not its id, so the payment still reads the same if the
    // catalog changes.
    debt.payments.push_back({amount, method ? method->name : "Tunai",
                             call.day("payment_date").value_or(call.shop.now().date()), call.text("note")});
    return detailJson(debt, "Pembayaran berhasil dicatat.");
}

Response voidDebt(const Call& call)
{
    Debt& debt = debtOf(call);
    if (debt.voidReason)
        throw Refusal{422, "Saldo awal ini sudah dibatalkan."};
    debt.voidReason = call.text("reason");
    // Without payments, a void debt shows 0.00 as both paid and due.
    debt.payments.clear();
    return detailJson(debt, "Saldo awal berhasil dibatalkan.");
}

Response remove(const Call& call)
{
    // Called only for its refusals: it throws if the debt is unknown, paid on or void.
    untouchedDebtOf(call);
    std::erase_if(debtsOf(call).list, [&](const Debt& debt) { return debt.id == call.id; });
    return done("Saldo awal berhasil dihapus.");
}

Response suppliers(const Call& call)
{
    // A copy, so that filtering it leaves the suppliers in the book alone.
    std::vector<Contact> found = debtsOf(call).suppliers;
    std::erase_if(found, [&](const Contact& supplier) { return !call.matches("name", supplier.name); });
    return Json{{"suppliers", jsonList(found, contactJson)}};
}

Response permissions(const Call& call)
{
    call.account();
    // The same list for each account, since the result of account() is not used.
    return Json{
        {"permissions",
         {"opening_balance_view", "opening_balance_create", "opening_balance_delete", "opening_balance_payment"}}};
}

} // namespace

void serveOpeningBalances(Router& router)
{
    router.get("/app/opening-balances", list);
    router.get("/app/opening-balances/detail/{id}", [](const Call& call) { return detailJson(debtOf(call)); });
    router.post("/app/opening-balances/create", create);
    router.post("/app/opening-balances/update/{id}", update);
    router.post("/app/opening-balances/payments/create/{id}", pay);
    router.post("/app/opening-balances/void/{id}", voidDebt);
    router.remove("/app/opening-balances/delete/{id}", remove);
    router.get("/app/crm/components/suppliers", suppliers);
    router.get("/authentication/get-my-permission", permissions);
}

} // namespace dg::sandbox
