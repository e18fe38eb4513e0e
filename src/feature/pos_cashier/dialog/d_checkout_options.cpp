/*
 * Builds the sheets in which the cashier adds a customer, voucher, points, discount or extra costs
 * to a sale, and the buttons that open them. Each sheet holds the shared `CPosCashier`, reads the
 * current choice from it and writes the new one straight back, so no result is passed when a sheet
 * closes. Rows and labels read the cashier inside functions, which lets them follow its changes
 * while they are on screen. Single choices close their sheet, while points can be ticked one after
 * another.
 */
#include "feature/pos_cashier/dialog/d_checkout_options.h"

#include "core/widget/kit.h"
#include "feature/shared/c_main.h"

namespace dg {

using namespace ui;

namespace {

// The common frame of the option sheets: the title takes the width that the close button leaves,
// and the content stands below.
QWidget* sheetFrame(const QString& title, const RouteRef& route, QWidget* content)
{
    auto* header = row({.gap = 8, .padding = {0, 16, 0, 12}},
                       {expanded(text(title, {.size = 17, .weight = 800, .maxLines = 1})),
                        iconButton({.icon = icons::close, .toolTip = "Tutup", .onTap = [route] { route->close(); }})});
    return column({}, {header, content});
}

// The texts and the builder are taken by value, because the coroutine outlives the call that
// started it. The builder gets the route so that the content can close its own sheet.
Task<> openSheet(QString id, QString title, std::function<QWidget*(const RouteRef&)> content)
{
    co_await showSheet({.id = id, .width = 560, .maxHeightShare = 0.8},
                       [=](const RouteRef& route) { return sheetFrame(title, route, content(route)); });
}

// Without a customer, or for one without a point figure, this reads as zero points.
QString pointsOf(const std::shared_ptr<CPosCashier>& c)
{
    const auto& customer = c->customer();
    return Formatter::qty(customer ? customer->point.value_or(0) : Number(0));
}

QString amountText(const std::optional<Number>& amount, bool percent)
{
    // A missing percentage shows as "-%"; a missing money amount is left to the formatter.
    if (percent)
        return (amount ? Formatter::qty(*amount) : QString("-")) + "%";
    return Formatter::currency(amount);
}

/// One field and its submit button.
class TextEntry final : public View {
public:
    using Submit = std::function<Task<bool>(QString)>;

    // `submit` decides by its result whether the sheet closes, so this view knows nothing of what
    // the text is for.
    TextEntry(QString initial, QString label, bool digitsOnly, Submit submit, RouteRef sheet)
        : text_(std::move(initial)),
          label_(std::move(label)),
          digitsOnly_(digitsOnly),
          submit_(std::move(submit)),
          sheet_(std::move(sheet))
    {}

    QWidget* build() override
    {
        // The keyboard's submit and the button both go through `apply`, and so share its guard.
        const auto send = [this](const QString&) { spawn(apply()); };
        return column({.gap = 16}, {textField(text_, {.id = "checkout.entry",
                                                      .label = label_,
                                                      .autofocus = true,
                                                      .digitsOnly = digitsOnly_,
                                                      .onSubmit = send}),
                                    filledButton({.id = "checkout.apply",
                                                  .label = "Terapkan",
                                                  .onTap = [this] { spawn(apply()); },
                                                  .loading = busy_})});
    }

private:
    Task<> apply()
    {
        // The keyboard can still submit while the button shows that it is loading, so the guard
        // stands here and not only on the button.
        if (busy_())
            co_return;
        busy_ = true;
        const bool accepted = co_await submit_(text_());
        busy_ = false;
        // A refused text leaves the sheet open with what was typed, ready to be corrected.
        if (accepted)
            sheet_->close();
    }

    TextController text_;
    QString label_;
    bool digitsOnly_;
    Submit submit_;
    RouteRef sheet_;
    Observable<bool> busy_;
};

// The line under a customer's name: phone and points with a bullet between them, or the points
// alone where there is no phone, so that no bullet stands at the start.
QString details(const CustomerModel& customer)
{
    const QString points = Formatter::qty(customer.point.value_or(0)) + " poin";
    const QString phone = customer.phone.orEmpty();
    return phone.isEmpty() ? points : phone + QStringLiteral(" \u2022 ") + points;
}

/// The customers found for the typed name; only the answer of the last text is shown.
class CustomerPicker final : public View {
public:
    CustomerPicker(std::shared_ptr<CPosCashier> cashier, RouteRef sheet)
        : cashier_(std::move(cashier)), sheet_(std::move(sheet))
    {
        // An empty search fills the list before anything is typed.
        spawn(search(QString()));
    }

    QWidget* build() override
    {
        auto* field = searchField(query_, {.id = "customerPicker.search",
                                           .hint = "Cari nama pelanggan",
                                           .autofocus = true,
                                           .onChanged = [this](const QString& typed) { spawn(search(typed)); }});
        // Only the results are rebuilt when an answer arrives. The search field stands outside
        // this part, so it is not built again under the cashier's typing.
        auto* results = dynamic([this] {
            Children rows;
            for (const CustomerModel& customer : found_()) {
                // Compared by id, since the chosen customer and the found one are separate copies
                // whose other members may differ.
                const bool chosen = cashier_->customer() && cashier_->customer()->id == customer.id;
                rows.push_back(tile({.leading = icon(icons::person.outlined(), 22, colors::primary),
                                     .title = orDash(customer.name),
                                     .subtitle = details(customer),
                                     .trailing = chosen ? icon(icons::checkCircle, 20, colors::success) : nullptr,
                                     .onTap =
                                         [c = cashier_, customer, sheet = sheet_] {
                                             // The customer is handed over before the sheet
                                             // closes. The callback holds its own copies of the
                                             // cashier, the customer and the route, so it does not
                                             // depend on the row list that a newer answer
                                             // replaces.
                                             c->selectCustomer(customer);
                                             sheet->close();
                                         },
                                     .padding = {4, 10}}));
            }
            // Nothing is known to be missing before the first answer.
            if (rows.empty())
                rows.push_back(answered_() ? padded({0, 16}, caption("Tidak ditemukan."))
                                           : padded(16, spinner({.size = 24})));
            return column({}, rows);
        });
        return column({.gap = 8}, {field, results});
    }

private:
    Task<> search(QString typed)
    {
        // Each search takes a ticket before its request leaves. If "an" is asked for and then
        // "ani", the answer for "an" no longer has the current ticket and is dropped, even when it
        // comes last.
        const auto ticket = searches_.begin();
        auto answer = co_await attempt(cashier_->searchCustomers(typed));
        if (!ticket.isCurrent())
            co_return;
        // A failed search empties the list, so rows found for an earlier text do not stay under
        // the new one.
        found_ = answer ? std::move(*answer) : std::vector<CustomerModel>();
        // Set after a failure as well, or the spinner would go on turning with nothing under way.
        answered_ = true;
    }

    std::shared_ptr<CPosCashier> cashier_;
    RouteRef sheet_;
    TextController query_;
    Observable<std::vector<CustomerModel>> found_;
    Observable<bool> answered_;
    Latest searches_;
};

// A tile of the other costs sheet. The title and the subtitle may be fixed texts or functions that
// are read again on a change; without a trailing widget the tile ends in a chevron.
QWidget* costTile(Prop<QString> title, Prop<QString> subtitle, QWidget* trailing, Action onTap)
{
    auto* texts =
        column({.gap = 2}, {text(std::move(title), {.size = 14, .weight = 700}), caption(std::move(subtitle))});
    return WPanel({.padding = {14, 12}, .onTap = std::move(onTap)},
                  row({.gap = 12}, {expanded(texts), trailing ? trailing : chevron()}));
}

} // namespace

// The picker selects the customer and closes the sheet by itself, so nothing is left to do here
// afterwards.
Task<> DCheckoutOptions::customer(std::shared_ptr<CPosCashier> cashier)
{
    return openSheet("checkout.customer", "Pilih pelanggan",
                     [cashier](const RouteRef& route) { return view<CustomerPicker>(cashier, route); });
}

Task<> DCheckoutOptions::voucher(std::shared_ptr<CPosCashier> cashier)
{
    return openSheet("checkout.voucher", "Voucher", [cashier](const RouteRef& route) {
        // The field starts with the voucher in use, if there is one. Letters are allowed, and the
        // result of `applyVoucher` decides whether the sheet closes.
        return view<TextEntry>(
            cashier->voucherCode().value_or(QString()), "Kode voucher", false,
            [cashier](QString code) { return cashier->applyVoucher(code); }, route);
    });
}

Task<> DCheckoutOptions::points(std::shared_ptr<CPosCashier> cashier)
{
    // Not awaited: the sheet opens at once, and its list is built again when the items arrive.
    spawn(cashier->loadExchangeItems());
    // The title is put together once, when the sheet opens, unlike the rows below it.
    return openSheet("checkout.points", "Tukar poin (" + pointsOf(cashier) + " poin)", [cashier](const RouteRef&) {
        return dynamic([cashier] {
            const auto& items = cashier->exchangeItems();
            // Also what shows while the items are still loading, if none were loaded before.
            if (items.empty())
                return padded({0, 8, 0, 16}, caption("Tidak ada penukaran poin untuk pelanggan ini."));
            Children rows;
            for (const ExchangeItemModel& item : items) {
                // The first name that exists is used: the item's custom name, then its product's
                // name, then its type.
                const QString title = item.customName                          ? *item.customName
                                      : item.productId && item.productId->name ? *item.productId->name
                                                                               : orDash(item.type);
                const QString cost = (item.pointExchange ? Formatter::qty(*item.pointExchange) : "-") + " poin";
                // The row keeps no state of its own. Its tick tells whether the cashier's
                // exchanges hold the item's id, and a tap asks the cashier to toggle the item, so
                // the value handed to `onChanged` is not needed. The sheet stays open for further
                // items.
                rows.push_back(checkTile({.title = title,
                                          .subtitle = cost,
                                          .value =
                                              [cashier, item] {
                                                  return std::ranges::find(cashier->exchanges(), item.id.orEmpty(),
                                                                           &EnExchange::id)
                                                         != cashier->exchanges().end();
                                              },
                                          .onChanged = [cashier, item](bool) { cashier->toggleExchange(item); }}));
            }
            return column({}, rows);
        });
    });
}

Task<> DCheckoutOptions::discount(std::shared_ptr<CPosCashier> cashier)
{
    // Started without waiting, so the sheet may open with only the "Tanpa diskon" row and gain the
    // others later.
    spawn(cashier->loadDiscounts());
    return openSheet("checkout.discount", "Diskon manual", [cashier](const RouteRef& route) {
        return dynamic([cashier, route] {
            // The row for no discount comes first and is always there, so a discount can be taken
            // back even when the list is empty.
            Children rows{radioTile({.title = "Tanpa diskon",
                                     .value = !cashier->discount().has_value(),
                                     .onChanged = [cashier, route](bool) {
                                         cashier->selectDiscount(std::nullopt);
                                         route->close();
                                     }})};
            // Each callback holds its own copy of the entry, since the list may be replaced while
            // the sheet is open. The chosen row is found by id, and the figure under the name is a
            // percentage or money as the entry says.
            for (const ManualDiscountModel& entry : cashier->discounts())
                rows.push_back(radioTile({.title = orDash(entry.name),
                                          .subtitle = amountText(entry.discountAmount.plain(), entry.isPercent()),
                                          .value = cashier->discount() && cashier->discount()->id == entry.id,
                                          .onChanged = [cashier, route, entry](bool) {
                                              cashier->selectDiscount(entry);
                                              route->close();
                                          }}));
            return column({}, rows);
        });
    });
}

Task<> DCheckoutOptions::additional(std::shared_ptr<CPosCashier> cashier)
{
    return openSheet("checkout.additional", "Biaya tambahan", [cashier](const RouteRef& route) {
        // Read once, when the sheet opens, and not inside the dynamic part: the rows offered stay
        // the same while it is open, and only the mark of the chosen one follows the cashier.
        const auto costs = cashier->additionalCosts();
        return dynamic([cashier, route, costs] {
            // As with the discounts, the first row takes the choice back by selecting nothing.
            Children rows{radioTile({.title = "Tanpa biaya tambahan",
                                     .value = !cashier->additional().has_value(),
                                     .onChanged = [cashier, route](bool) {
                                         cashier->selectAdditional(std::nullopt);
                                         route->close();
                                     }})};
            for (const AdditionalCostModel& cost : costs)
                rows.push_back(radioTile({.title = orDash(cost.name),
                                          .subtitle = amountText(cost.amount.plain(), cost.isPercent()),
                                          .value = cashier->additional() && cashier->additional()->id == cost.id,
                                          .onChanged = [cashier, route, cost](bool) {
                                              cashier->selectAdditional(cost);
                                              route->close();
                                          }}));
            return column({}, rows);
        });
    });
}

Task<> DCheckoutOptions::shipping(std::shared_ptr<CPosCashier> cashier)
{
    return openSheet("checkout.shipping", "Ongkos kirim", [cashier](const RouteRef& route) {
        // The cashier holds "0" for no shipping. The field then starts empty, so that the amount
        // is not typed behind a zero; any other amount is shown for editing.
        const QString now = cashier->shipping() == "0" ? QString() : cashier->shipping();
        return view<TextEntry>(
            now, "Nominal", true,
            [cashier](QString typed) {
                cashier->setShipping(typed);
                // `setShipping` reports no result here, while the entry expects an awaited answer.
                // A ready true fits it in and lets the sheet close after every submit.
                return ready(true);
            },
            route);
    });
}

Task<> WOtherCosts::show(std::shared_ptr<CPosCashier> cashier)
{
    co_await showSheet({.id = "otherCosts", .width = 560}, [cashier](const RouteRef& route) {
        // A function and not a value, so that each part below reads the setting as it is at that
        // moment and follows a later change. The setting may be absent, which is why every use
        // tests it first.
        const auto setting = [cashier] { return cashier->oMain->setting(); };
        auto* note = box({.color = colors::primaryTint, .radius = 10, .padding = 12},
                         caption("Biaya ini ditambahkan pada subtotal belanja dan dihitung oleh server."));
        // Shown only where the store charges tax; an absent setting or an absent `taxOn` counts as
        // no. This is the store's setting, while the switch inside shows and changes the choice
        // for this sale.
        auto* tax =
            when([setting] { return setting() && setting()->taxOn.value_or(false); },
                 [cashier, setting] {
                     // An absent `taxChange` counts as permission. With `taxOn` true and
                     // `taxChange` absent the switch is shown and can be used; with `taxChange`
                     // false it is shown but locked.
                     const auto changeable = [setting] { return setting() && setting()->taxChange.value_or(true); };
                     return switchTile({.id = "otherCosts.tax",
                                        .title = "Pajak",
                                        .subtitle = "Pajak penjualan toko",
                                        .value = [cashier] { return cashier->taxOn(); },
                                        .onChanged = [cashier](bool on) { cashier->toggleTax(on); },
                                        .enabled = changeable});
                 });
        // The service charge follows the same rules as the tax, with its own pair of settings:
        // `serviceOn` shows the switch and `serviceChange` unlocks it.
        auto* service =
            when([setting] { return setting() && setting()->serviceOn.value_or(false); },
                 [cashier, setting] {
                     const auto changeable = [setting] { return setting() && setting()->serviceChange.value_or(true); };
                     return switchTile({.id = "otherCosts.service",
                                        .title = "Biaya Layanan",
                                        .subtitle = "Biaya layanan toko",
                                        .value = [cashier] { return cashier->serviceOn(); },
                                        .onChanged = [cashier](bool on) { cashier->toggleService(on); },
                                        .enabled = changeable});
                 });
        // Shown whatever the setting says. "0" is replaced by an invitation to add a cost, and a
        // tap opens the shipping sheet without closing this one, so the new amount can be seen
        // here afterwards.
        auto* shipping = costTile(
            "Ongkos Kirim",
            [cashier] {
                return cashier->shipping() == "0" ? QString("Tambah biaya ongkos kirim")
                                                  : Formatter::currency(cashier->shipping());
            },
            nullptr, [cashier] { spawn(DCheckoutOptions::shipping(cashier)); });
        // Left out while there are no additional costs to choose from, since its sheet would offer
        // only the row for none.
        auto* additional =
            when([cashier] { return !cashier->additionalCosts().empty(); },
                 [cashier] {
                     return costTile(
                         "Biaya Tambahan",
                         [cashier] {
                             const auto& chosen = cashier->additional();
                             // A chosen cost without a name reads like no choice at all, though it
                             // stays selected.
                             return chosen && chosen->name ? *chosen->name : QString("Pilih biaya tambahan");
                         },
                         nullptr, [cashier] { spawn(DCheckoutOptions::additional(cashier)); });
                 });
        return column(
            {.gap = 12, .padding = {0, 16, 0, 0}},
            {text("Biaya Lain", {.size = 17, .weight = 800}), note, tax, service, shipping, additional,
             filledButton({.id = "otherCosts.done", .label = "Selesai", .onTap = [route] { route->close(); }})});
    });
}

// The pair of buttons for points and voucher. `inset` adds 12 at the left and right, for a place
// that has no side padding of its own.
QWidget* WCheckoutOptions(const std::shared_ptr<CPosCashier>& cashier, bool inset)
{
    struct Option {
        Icon icon;
        Prop<QString> text;
        std::function<bool()> active;
        Action onTap;
        // Given, an active button ends with a small close mark that does this without opening the sheet.
        Action onClear = nullptr;
    };
    // Both buttons are made here, so they look alike and differ only in their option. `active` is
    // copied into each part that needs it, because those parts outlive the option.
    const auto button = [](Option option) {
        // A function, so that the colours change as soon as a voucher or an exchange is added or
        // removed, without the button being built again.
        const auto style = [active = option.active] {
            const bool on = active();
            return BoxStyle{.color = on ? colors::primaryTint : colors::white,
                            .border = on ? colors::primary : colors::line,
                            .radius = 10,
                            .padding = {8, 8},
                            .minHeight = 44};
        };
        auto* mark =
            icon(option.icon, 18, [active = option.active] { return active() ? colors::primary : colors::warning; });
        QWidget* clear = nullptr;
        if (option.onClear) {
            // The mark exists only while the option is active. It is a pressable of its own inside
            // the larger one, with its own action and name.
            clear = when(option.active, [onClear = option.onClear] {
                return pressable(
                    {.onTap = onClear, .toolTip = "Hapus voucher", .name = "Hapus voucher"},
                    BoxStyle{
                        .color = colors::line, .radius = pill, .width = 20, .height = 20, .align = Qt::AlignCenter},
                    icon(icons::close, 14, colors::muted));
            });
        }
        return pressable(
            {.onTap = std::move(option.onTap)}, style,
            // Close, so that "Pakai Voucher" still fits beside the tablet's narrow cart.
            row({.gap = 6},
                {mark, expanded(text(std::move(option.text), {.size = 13, .weight = 600, .maxLines = 1})), clear}));
    };
    // The callbacks capture `c` by value, which copies the shared pointer behind this reference.
    // They keep the cashier alive after this function has returned.
    const auto& c = cashier;
    auto* points = button({.icon = icons::stars,
                           .text =
                               [c] {
                                   // Exchanges called "Kopi" and "Teh" read as "Kopi, Teh", and
                                   // one without a name is shown by its id. With none, the button
                                   // tells how many points the customer has.
                                   QStringList names;
                                   for (const EnExchange& entry : c->exchanges())
                                       names << entry.name.value_or(entry.id);
                                   return names.isEmpty() ? "Tukar Poin · " + pointsOf(c) : names.join(", ");
                               },
                           .active = [c] { return !c->exchanges().empty(); },
                           .onTap = [c] { spawn(DCheckoutOptions::points(c)); }});
    // Only the voucher has a close mark: it is a single value that one tap can clear, while
    // exchanges are unticked one by one in their sheet.
    auto* voucher = button({.icon = icons::confirmationNumber.outlined(),
                            .text = [c] { return c->voucherCode().value_or("Pakai Voucher"); },
                            .active = [c] { return c->voucherCode().has_value(); },
                            .onTap = [c] { spawn(DCheckoutOptions::voucher(c)); },
                            .onClear = [c] { c->clearVoucher(); }});
    // Larger text may not leave room for both whole side by side: then they stand one above the other.
    return padded({inset ? 12 : 0, 8}, grid({.columns = 2, .gap = 8, .whole = true}, {points, voucher}));
}

} // namespace dg
