/*
 * Builds the cashier's product search page: category chips while the field is blank, suggestions
 * above a paged product list once it has text. The page itself holds only the text and a debounce
 * timer; keyword, categories, suggestions and cart belong to the controller, so a search or
 * category chosen here still holds after the page closes. Typing runs through changed() and, after
 * a pause, apply(). Enter runs submit(), which tries a barcode first and otherwise starts a search
 * and closes the page.
 */
#include "feature/pos_cashier/view/v_pos_search.h"

#include "core/widget/kit.h"
#include "core/widget/w_product.h"
#include "feature/pos_cashier/controller/c_pos_cashier.h"
#include "feature/pos_cashier/widget/w_pos_product.h"

namespace dg {

using namespace ui;

namespace {

// The callbacks outlive this call, so they capture the product by value. The row and its add
// button share one pick action.
QWidget* resultRow(const std::shared_ptr<CPosCashier>& c, const ProductModel& product)
{
    const auto pick = [c, product] { deskPick(c, product); };
    const auto qty = [c, product] { return c->quantityOnCart(product); };
    auto* texts = column({.gap = 4}, {text(orDash(product.name), {.size = 14, .weight = 700, .maxLines = 2}),
                                      row({.gap = 8}, {text(productPriceText(product), {.size = 13, .maxLines = 1}),
                                                       product.stock ? WStockPill(*product.stock) : nullptr})});
    // Switches only between none and some in the cart. Going from 1 to 2 keeps the badge and
    // changes its number; going back to 0 brings the add button back.
    auto* end = when(
        [qty] { return qty() < 1; },
        [pick] {
            return iconButton({.icon = icons::add,
                               .toolTip = "Tambah",
                               .onTap = pick,
                               .color = colors::white,
                               .fill = colors::primary});
        },
        [qty] {
            return box(
                {.color = colors::primary, .radius = pill, .minWidth = 40, .minHeight = 40, .align = Qt::AlignCenter},
                text([qty] { return QString::number(qty()); }, {.size = 15, .weight = 800, .color = colors::white}));
        });
    return WPanel(
        {.padding = 12, .onTap = pick},
        row({.gap = 12},
            {WProductThumb(
                 {.name = product.name.orEmpty(), .imageUrl = product.image.orEmpty(), .size = 56, .radius = 10}),
             expanded(texts), end}));
}

} // namespace

// The controller may be absent. build() then returns a page without a field, so the methods that
// use cashier_ unchecked are not reached from it.
VPosSearch::VPosSearch() : cashier_(findController<CPosCashier>())
{
    if (cashier_)
        field_ = cashier_->keyword();
}

QWidget* VPosSearch::build()
{
    const auto c = cashier_;
    if (!c)
        return page({.title = QString("Cari produk")}, nullptr);
    // Trimmed like the test that picks the body below, so a field with only spaces counts as empty
    // in both places.
    auto* clear = when([this] { return !field_.trimmed().isEmpty(); },
                       [this] {
                           return iconButton({.icon = icons::close, .toolTip = "Hapus", .onTap = [this] {
                                                  field_.clear();
                                                  // Passes the empty text on, so that the controller
                                                  // drops the old search as well.
                                                  changed(QString());
                                              }});
                       });
    auto* scan = iconButton({.icon = icons::qrCodeScanner,
                             .toolTip = "Scan barcode",
                             .onTap = [c] { spawn(c->onScanBarcode()); },
                             .enabled = [c] { return !c->scanning(); }});
    auto* field = searchField(field_, {.id = "posSearch.field",
                                       .hint = "Cari nama atau SKU produk",
                                       .autofocus = true,
                                       .keepsFocus = true,
                                       .onChanged = [this](const QString& t) { changed(t); },
                                       .onSubmit = [this](const QString& t) { spawn(submit(t)); }});
    const auto start = [c] {
        auto* intro =
            WPanel({}, row({.gap = 12}, {WIconBadge(icons::search, WTone::primary),
                                         expanded(caption("Ketik nama atau SKU produk, atau scan barcode. "
                                                          "Hasilnya bisa langsung ditambahkan ke pesanan."))}));
        // Built again when the categories change, so chips appear once they are loaded; with none,
        // the heading is left out too.
        auto* chips = dynamic([c]() -> QWidget* {
            if (c->categories().empty())
                return nullptr;
            Children all;
            for (const CategoriesModel& category : c->categories())
                all.push_back(
                    chip({.label = orDash(category.name), .icon = icons::sell.outlined(), .onTap = [c, category] {
                              // The keyword is emptied before the category is chosen, so that an
                              // earlier text does not narrow its products.
                              spawn(c->onSubmitSearch(QString()));
                              c->onSelectCategories(category);
                              Navigator::current()->close();
                          }}));
            return column({.gap = 8}, {WSectionHeader("Telusuri kategori"), wrap(8, all)});
        });
        return scrollView({.padding = 16}, column({.gap = 16}, {intro, chips}));
    };
    const auto results = [this, c] {
        auto* strip = dynamic([this, c]() -> QWidget* {
            Children all;
            // Entries lacking an id or a name are skipped, which also makes it valid to
            // dereference the name below.
            for (const SuggestionModel& entry : c->suggestions())
                if (!entry.id.orEmpty().isEmpty() && !entry.name.orEmpty().isEmpty())
                    all.push_back(chip({.label = *entry.name, .icon = icons::northWest, .onTap = [this, entry] {
                                            field_ = *entry.name;
                                            changed(*entry.name);
                                        }}));
            if (all.empty())
                return nullptr;
            return scrollView({.axis = Qt::Horizontal, .padding = {16, 8}}, row({.gap = 8}, all));
        });
        auto* rows =
            WPagedList(c->catalogue, {.emptyText = "Produk tidak ditemukan. Coba kata lain atau scan barcode."},
                       [c](const ProductModel& product) { return resultRow(c, product); });
        return column({}, {strip, expanded(rows)});
    };
    auto* body = when([this] { return field_.trimmed().isEmpty(); }, start, results);
    return page({.titleWidget = row({.gap = 4}, {expanded(field), clear, scan})}, body);
}

void VPosSearch::changed(const QString& text)
{
    // Three letters typed 100 ms apart lead to one call of apply(), 350 ms after the last.
    debounce_.start(Duration(350), [this, text] { apply(text); });
}

void VPosSearch::apply(const QString& text)
{
    // Both requests are started side by side; neither waits for the other.
    spawn(cashier_->onSubmitSearch(text));
    spawn(cashier_->onSearch(text));
}

Task<> VPosSearch::submit(QString text)
{
    // Keeps a search still waiting for its pause from running after Enter has dealt with the same
    // text.
    debounce_.stop();
    const auto c = cashier_;
    // Taken before the await, because the page can be closed during the lookup; the check after it
    // comes before any use of the field.
    const RouteRef page = route();
    const auto added = co_await c->addByBarcode(text);
    if (!page->isOpen())
        co_return;
    // Not a known barcode: the text becomes the controller's search, and closing the page leaves
    // the result to the cashier below.
    if (!added) {
        spawn(c->onSubmitSearch(text));
        page->close();
        co_return;
    }
    // After a hit the page stays open with an empty field, ready for the next scan. The search is
    // cleared only if there was one, which spares a needless reload.
    field_.clear();
    if (!c->keyword().isEmpty())
        spawn(c->clearSearch());
}

} // namespace dg
