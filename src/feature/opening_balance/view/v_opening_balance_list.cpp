/*
 * Lists old receivables and payables under a header with tabs, totals, a search field and status
 * chips. The page first waits for the access rights, and then shows either a notice or the header
 * with the paged list. Choices in the header call the controller, and the texts read its state
 * through callbacks, so they follow a change of kind or summary. Tapping a card or the add button
 * also goes through the controller.
 */
#include "feature/opening_balance/view/v_opening_balance_list.h"

#include "core/widget/kit.h"
#include "feature/opening_balance/controller/c_opening_balance_list.h"
#include "feature/opening_balance/opening_words.h"
#include "feature/opening_balance/widget/w_opening_card.h"

namespace dg {

using namespace ui;

namespace {

using ListController = std::shared_ptr<COpeningBalanceList>;

constexpr int contentWidth = 720;

/// In a low window the header scrolls, so that the list keeps most of the room.
class HeaderAndList final : public Container {
public:
    HeaderAndList(QWidget* header, QWidget* list)
        : header_(attach(this, scrollView({}, header))), list_(attach(this, list)), edge_(attach(this, divider()))
    {}

private:
    // Both measures are zero, so the container asks for no room of its own. It divides whatever
    // size its parent gives it.
    int measureWidth() const override { return 0; }
    int measureHeight(int) const override { return 0; }

    void arrange() override
    {
        const int natural = heightFor(header_, width());
        const int split = std::min(natural, window()->height() * 45 / 100);
        place(header_, {0, 0, width(), split});
        place(list_, {0, split, width(), height() - split});
        // A header cut short ends on a line, not in the middle of a field.
        place(edge_, {0, split, width(), natural > split ? 1 : 0});
    }

    QWidget* header_;
    QWidget* list_;
    QWidget* edge_;
};

QWidget* kindTabs(const ListController& c)
{
    const auto tab = [](OpeningKind kind) {
        return Segment{.label = wordsFor(kind).tab, .id = "opening-tab-" + wireValue(kind)};
    };
    // The tab index is cast to the kind and back, so the order of the two tabs must match the
    // numeric values of OpeningKind, starting at 0.
    return segmented(
        {tab(OpeningKind::receivable), tab(OpeningKind::payable)}, [c] { return int(c->kind()); },
        [c](int index) { c->changeKind(OpeningKind(index)); });
}

// Each text that can change is given as a callback, so the card is built once and still shows the
// words and sums of the current kind.
QWidget* summaryCard(const ListController& c)
{
    const QColor soft = withOpacity(colors::white, 0.85F);
    auto* due =
        column({.gap = 2},
               {text([c] { return wordsFor(c->kind()).summary; }, {.size = 13, .color = soft}),
                named("opening-summary-due", text([c] { return Formatter::currency(c->summary->due); },
                                                  {.size = 24, .weight = 800, .color = colors::white, .fit = true}))});
    auto* total = column(
        {.gap = 2, .align = Align::end},
        {text([c] { return QString::number(c->summary->count) + " catatan"; }, {.weight = 600, .color = colors::white}),
         text([c] { return "Total " + Formatter::currency(c->summary->amount); },
              {.size = 13, .color = soft, .fit = true})});
    return WBrandBlock(12, {16, 14}, row({.gap = 12}, {expanded(due), total}));
}

QWidget* header(const ListController& c)
{
    // The inner callbacks copy the choice, since they run after the reference passed in may be
    // gone. Selection is read from the controller, so a chip lights up when the filter changes and
    // not merely because it was tapped.
    const auto statusChip = [c](const OpeningStatusChoice& choice) {
        return chip({.id = QString("opening-status-") + choice.name,
                     .label = choice.label,
                     .selected = [=] { return c->statusFilter() == choice.filter; },
                     .onTap = [=] { c->changeStatus(choice.filter); }});
    };
    // With a fixed contact the tabs are left out, which keeps the user on the kind the screen was
    // opened with.
    return maxWidth(
        contentWidth,
        column({.gap = 10, .padding = {16, 14, 16, 8}},
               {c->contactFixed() ? nullptr : kindTabs(c),
                text("Bon dan hutang dari sebelum memakai Dagangora. Tidak dihitung sebagai penjualan atau pembelian.",
                     {.size = 13, .color = colors::muted}),
                summaryCard(c),
                searchField(c->search, {.id = "opening-search",
                                        .hint = "Cari nama, no. SA, atau no. nota lama",
                                        .onSubmit = [c](const QString&) { c->onSearch(); }}),
                scrollView({.axis = Qt::Horizontal}, row({.gap = 8}, each(openingStatusChoices, statusChip)))}));
}

// This runs after the access rights have loaded, so a missing view right is a real answer here and
// not a value still to come.
QWidget* body(const ListController& c)
{
    if (!c->access->view) {
        return named("opening-no-access", WPlaceholder({.message = "Kamu belum punya akses ke bon & hutang lama. "
                                                                   "Minta pemilik toko memberi izin \"Saldo awal\".",
                                                        .icon = icons::lock.outlined()}));
    }
    // The 32 taken off the width matches the 16 of padding on each side: cards of at most 688 line
    // up with the contents of the 720 wide header. The bottom padding keeps the last card clear of
    // the floating button.
    const WPagedListOptions options{.emptyText = [c] { return wordsFor(c->kind()).empty; },
                                    .padding = {16, 4, 16, clearOfFab.bottom()},
                                    .maxWidth = contentWidth - 32};
    // The tap handler copies the id instead of holding the record, whose reference need not
    // outlive this call.
    return new HeaderAndList(header(c), WPagedList(c, options, [c](const OpeningBalanceModel& record) {
                                 return WOpeningCard(record, [c, id = record.id] { spawn(c->onOpen(id)); });
                             }));
}

} // namespace

QWidget* VOpeningBalanceList::build()
{
    const auto c = putOwn<COpeningBalanceList>(route()->argument<OpeningListArgs>().value_or(OpeningListArgs()));
    // Chosen once: a list opened for one contact names that contact, and the general list has a
    // title that fits both kinds.
    const QString title = c->contact ? wordsFor(c->kind()).listTitle + " · " + c->contact->name : "Bon & Hutang Lama";
    // Dynamic because both the create right and the kind can change after the page is built.
    // Without the right there is no button at all.
    auto* add = dynamic([c] {
        return c->access->create
                   ? fab({.id = "opening-add", .label = wordsFor(c->kind()).add, .onTap = [c] { spawn(c->onAdd()); }})
                   : nullptr;
    });
    return page({.title = title, .fab = add},
                whenLoaded(c->accessStatus, [c] { spawn(c->loadAccess()); }, [c] { return body(c); }));
}

} // namespace dg
