/*
 * Builds the stock adjustment wizard around one controller that is created with the page. The
 * header, the body and the bottom buttons read the current step through lambdas, and a move
 * between steps goes through the controller. The step table joins each number to its title and its
 * builder.
 */
#include "feature/opname_stock/view/v_opname_stock_main.h"

#include "core/widget/kit.h"
#include "feature/opname_stock/view/opname_steps.h"

namespace dg {

using namespace ui;

namespace {

using Wizard = std::shared_ptr<COpnameStockMain>;

constexpr int contentWidth = 720;

struct Step {
    const char* title;
    QWidget* (*build)(const Wizard&);
};

const Step& stepOf(int number)
{
    // Step numbers start at 1, so step 1 reads index 0 and step 3 reads index 2. The array is
    // sized by lastStep, and at() throws for a number outside that range.
    static constexpr std::array<Step, COpnameStockMain::lastStep> steps{
        {{"Pilih Produk", opnameChooseStep}, {"Atur Stok", opnameCountStep}, {"Review", opnameReviewStep}}};
    return steps.at(std::size_t(number - 1));
}

QWidget* header(const Wizard& c)
{
    return maxWidth(
        contentWidth,
        column({.gap = 8, .padding = {16, 0, 16, 14}},
               {row({.gap = 12}, {expanded(text([c] { return stepOf(c->step()).title; }, {.size = 16, .weight = 700})),
                                  caption([c] { return "Langkah " + QString::number(c->step()) + " dari 3"; })}),
                progressBar({.value = [c] { return double(c->step()) / COpnameStockMain::lastStep; }, .height = 6})}));
}

QWidget* buttons(const Wizard& c)
{
    // The route closes only when back() returns false; a press that the controller took leaves the
    // page open.
    const auto goBack = [c] {
        if (!c->back())
            c->route()->close();
    };
    auto* forward =
        when([c] { return c->step() == COpnameStockMain::lastStep; },
             [c] {
                 return deliberate(WButton(
                     {.label = "Proses", .onTap = [c] { spawn(c->process()); }, .loading = whileLoading(c->status)}));
             },
             [c] { return WButton({.label = "Selanjutnya", .onTap = [c] { c->next(); }}); });
    return actionBar(maxWidth(
        contentWidth - 32,
        WGrid(2, 12, {textButton({.id = "opname.back", .label = "Kembali", .onTap = goBack, .height = 48}), forward})));
}

} // namespace

QWidget* VOpnameStockMain::build()
{
    const auto c = putOwn<COpnameStockMain>();
    // The body is keyed by the step number, and each builder gets the same controller, so what the
    // controller holds outlives a change of step.
    auto* body = keyed([c] { return c->step(); }, [c](int step) { return stepOf(step).build(c); });
    return backOnEscape(page({.title = "Penyesuaian Stok", .belowBar = header(c), .bottomBar = buttons(c)},
                             maxWidth(contentWidth, body)));
}

} // namespace dg
