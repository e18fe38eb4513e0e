/*
 * Runs the app on rewritten answers, in one test stripped down to ids and in the other with
 * overlong text. A hook on the service parses an answer, passes it to empty or lengthen and puts
 * the result back before the app reads it. walk installs the hook ahead of the start, then hands
 * tabs and routes one by one to visit, which ends back at the first route.
 */
#include "app/routes/base_route.h"
#include "core/offline/pricing_preview.h"
#include "feature/shared/c_main.h"
#include "repository/r_pos/r_pos.h"
#include "sandbox/seed/grocery.h"
#include "screens/screen_test.h"
#include "ui/layer.h"
#include "ui/scroll.h"

#include <QAbstractButton>

namespace dg::test {
namespace {

/// Leaves each record its id, so that its page can still be opened, and the records within it.
void empty(Json& json, bool isRecord = false)
{
    // The outermost object is not a record and keeps its own values:
    // {"total":2,"rows":[{"id":"a","name":"b"}]} becomes {"total":2,"rows":[{"id":"a"}]}.
    for (auto entry = json.begin(); json.is_structured() && entry != json.end();) {
        if (entry->is_structured())
            empty(*entry, true);
        const bool goes = isRecord && json.is_object() && !entry->is_structured() && entry.key() != "id";
        // erase invalidates the iterator and returns the next one, which is why the loop header
        // does not advance it.
        entry = goes ? json.erase(entry) : std::next(entry);
    }
}

// Matches part of a key, so "customer_name" counts as a name. The value gains 112 characters of
// words that can wrap, then a space and 60 letters that cannot.
void lengthen(Json& json)
{
    static const QRegularExpression wordy("name|address|note|subject|detail|email|footer|ref|invoice");
    for (auto entry = json.begin(); json.is_structured() && entry != json.end(); ++entry) {
        if (json.is_object() && entry->is_string() && QString::fromStdString(entry.key()).contains(wordy))
            *entry = asText(*entry) + QString(" yang namanya panjang sekali").repeated(4) + u' ' + QString(60, u'W');
        else
            lengthen(*entry);
    }
}

} // namespace

/// Every page and tab, and what the first card of each opens, on answers that are valid but odd.
class OddScreens : public Screens {
protected:
    void walk(const QString& state, const std::function<void(Json&)>& rewrite)
    {
        // The hook reads this flag at each answer, so rewriting can be paused without removing the
        // hook.
        bool rewriting = true;
        service.tamper = [&rewriting, rewrite](const sandbox::Request& request, sandbox::Response& response) {
            auto json = tryParseJson(response.body);
            if (rewriting && json && !request.path.contains("permission")) {
                rewrite(*json);
                response.body = dumpJson(*json);
            }
        };
        startInShop();
        await(find<RPos>()->openShift("100000"));
        await(find<CMain>()->loadShift());
        // Pricing and holding the order need true answers, so they run unaltered.
        rewriting = false;
        holdAnOrder();
        rewriting = true;

        for (int tab = 0; tab < 5; ++tab) {
            find<CMain>()->tabIndex = tab;
            visit(QString("tab%1-%2").arg(tab).arg(state));
        }
        for (const RouteEntry& route : BaseRoute::route()) {
            // The main page was covered by its tabs above.
            if (route.name != "/splash_screen" && route.name != "/main/main") {
                spawn(Navigator::push(route.name));
                visit(state);
            }
        }
    }

private:
    /// So that the list of held orders has a card to open.
    void holdAnOrder()
    {
        EnPricingPreviewParam order{.items = {{.key = "line",
                                               .id = sandbox::demoCoffee::id,
                                               .productId = sandbox::demoCoffee::productId,
                                               .qty = "1"}},
                                    .hold = true};
        const auto priced = await(find<PricingPreview>()->preview(order));
        await(find<RPos>()->createTransaction(order.toSaleJson(priced), "held"));
    }

    // Captures the page in a narrow window, and again only if tapping the first card changed the
    // current route. The width is restored and whatever lies above the first route closed, so that
    // visits start alike.
    void visit(const QString& state)
    {
        resize(400);
        shootAsIs(state);
        if (QAbstractButton* card = firstCard()) {
            const RouteRef before = Navigator::current();
            card->click();
            settle();
            if (Navigator::current() != before)
                shootAsIs(state + "-opened");
        }
        resize(1280);
        Navigator::routes().front()->closeAbove();
        settle();
    }

    // Takes a button for a card when it lies in a scroll view and is taller than 56, so one of
    // exactly 56 is passed over. Returns null when there is none, and visit then skips the tap.
    static QAbstractButton* firstCard()
    {
        for (QAbstractButton* button : ui::descendants<QAbstractButton>(Navigator::topLayer())) {
            if (ui::ancestor<ui::ScrollView>(button) && button->height() > 56)
                return button;
        }
        return nullptr;
    }
};

TEST_F(OddScreens, EmptyRecords)
{
    walk("bare", [](Json& json) { empty(json); });
}

TEST_F(OddScreens, LongNames)
{
    walk("long", lengthen);
}

} // namespace dg::test
