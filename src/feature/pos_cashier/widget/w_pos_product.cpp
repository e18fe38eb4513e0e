/*
 * Builds the product side of the cashier: two paged grids over the controller's catalogue and a
 * category bar that sets its chosen category. The grids hand their tiles two callbacks, one that
 * asks the cart for the quantity and one that sends a tap to deskPick, so a tile holds no cart
 * state of its own. Price strings from the service pass through formatPriceText, and the desktop
 * tile adds the currency to the upper bound with deskPrice. Tile heights depend on the text scale,
 * so both grids go through followTextScale, which has them laid out again.
 */
#include "feature/pos_cashier/widget/w_pos_product.h"

#include "base/decimal.h"
#include "core/widget/kit.h"
#include "core/widget/w_product.h"
#include "feature/pos_cashier/dialog/d_edit_cart.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

namespace dg {

using namespace ui;

// Splits on a hyphen or en dash, strips thousands commas and "Rp" from each piece, and parses what
// is left. "5000 - 12000" gives a range, while "5000 - 5000" collapses to a single price. With
// more than two numbers the first and the last become the bounds. One piece that does not parse
// makes the whole text come back trimmed, so a wording is never half converted.
QString formatPriceText(const QString& text)
{
    QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return "-";
    // Static, so the pattern is compiled once and not again for each tile.
    static const QRegularExpression separator(QStringLiteral("\\s*[-\u2013]\\s*"));
    std::vector<Decimal> numbers;
    for (QString piece : trimmed.split(separator, Qt::SkipEmptyParts)) {
        piece.remove(',').remove("Rp");
        const auto number = Decimal::parse(piece.trimmed());
        if (!number)
            return trimmed;
        numbers.push_back(*number);
    }
    // Reached when the text held separators and nothing else, since empty pieces are skipped. The
    // calls to front() and back() below need at least one number.
    if (numbers.empty())
        return trimmed;
    if (numbers.size() == 1 || numbers.front() == numbers.back())
        return Formatter::currency(numbers.front());
    // The false leaves the currency off the upper bound; deskPrice relies on this form, and on the
    // same spaced en dash, to split the range again.
    return Formatter::currency(numbers.front()) + QStringLiteral(" \u2013 ")
           + Formatter::currency(numbers.back(), false);
}

// The range text wins when there is one. Otherwise the selling price of the first variation stands
// for the product, and without that the formatter decides how a missing amount looks.
QString productPriceText(const ProductModel& product)
{
    if (const QString range = product.price.orEmpty().range.orEmpty(); !range.isEmpty())
        return formatPriceText(range);
    const auto& variations = product.variations.orEmpty();
    if (!variations.empty() && variations.front().price)
        return Formatter::currency(variations.front().price->sell.plain());
    return Formatter::currency(std::nullopt);
}

// The controller acts on the tap first and reports what it did. The dialog opens only when it
// answers chooseVariation; spawn starts it without waiting, so the tap handler returns at once.
void deskPick(const std::shared_ptr<CPosCashier>& cashier, const ProductModel& product)
{
    if (cashier->onClickProduct(product) == ProductTapResult::chooseVariation)
        spawn(DProductVariations::show(cashier, product));
}

// The tile is a picture that takes the free height, with the texts below it. The quantity arrives
// as a function, and the nested lambdas copy it because they are kept by the widgets after this
// call has returned.
QWidget* WProductCard(const ProductModel& product, std::function<int()> qty, std::function<void()> onTap)
{
    // The initial centres below the stock pill, which would otherwise cover it on a short tile.
    auto* thumb = WProductThumb({.name = product.name.orEmpty(),
                                 .imageUrl = product.image.orEmpty(),
                                 .radius = 8,
                                 .clearAbove = product.stock ? 14 : 0});
    // What lies on the picture keeps its size, as the picture does: the tile's height grows for the lines below.
    const auto onThePicture = [](const auto& build) {
        // The limit is in force for as long as this object lives, so the widget has to be built
        // inside the lambda. Building it first and passing it in would miss the limit.
        const TextScaleLimit keepsItsSize(1.0);
        return build();
    };
    // Capturing by reference is fine at this level because onThePicture runs the lambda before it
    // returns. The inner lambdas outlive the call and therefore take copies.
    auto* count = onThePicture([&qty] {
        return when([qty] { return qty() > 0; },
                    [qty] {
                        // Solid: at any lesser density the initial beneath showed through the figures.
                        return box({.color = colors::primary, .radius = 8, .align = Qt::AlignCenter},
                                   text([qty] { return QString::number(qty()); },
                                        {.size = 30, .weight = 800, .color = colors::white, .fit = true}));
                    });
    });
    auto* pillMark =
        product.stock
            ? onThePicture([&product] { return floating(Qt::AlignTop | Qt::AlignLeft, 5, WStockPill(*product.stock)); })
            : nullptr;
    auto* picture = stack({thumb, count, pillMark});
    auto* texts =
        // Tight, so that the picture keeps room for its initial below the stock pill.
        column({.gap = 2, .padding = {8, 6, 8, 6}},
               {text(orDash(product.name), {.size = 13, .weight = 600, .maxLines = 2}),
                text(productPriceText(product), {.size = 13,
                                                 .weight = 700,
                                                 .color = [qty] { return qty() > 0 ? colors::primary : colors::ink; },
                                                 // An amount cut short reads as another one.
                                                 .fit = true})});
    // A function and not a fixed style, so the border can follow the cart: 2 wide in the primary
    // colour while the product is in it, 1 wide in the line colour otherwise.
    const auto style = [qty] {
        const bool inCart = qty() > 0;
        return BoxStyle{.color = colors::white,
                        .border = inCart ? colors::primary : colors::line,
                        .borderWidth = inCart ? 2.0 : 1.0,
                        .radius = 12,
                        .padding = 6};
    };
    return pressable({.onTap = std::move(onTap), .name = orDash(product.name)}, style,
                     column({}, {expanded(picture), texts}));
}

namespace {

// Used twice, for the letters in a desktop tile and for the height of its cell. The two must share
// one limit, or enlarged text would outgrow the tile.
constexpr double deskTextScaleLimit = 1.4;

/// Lays the grid's tiles out again when the user changes the text size.
QWidget* followTextScale(QWidget* grid)
{
    watch(grid, [grid, scale = textScale()]() mutable {
        if (std::exchange(scale, textScale()) == scale)
            return;
        // The cell height is computed from textScale() during layout, so the layout has to run
        // again for a new scale to count. The scroll views inside the grid are separate widgets
        // and need their own pass.
        relayout(grid);
        for (auto* list : grid->findChildren<ScrollView*>())
            relayout(list);
    });
    return grid;
}

} // namespace

// Cell height is 82 % of the tile's width for the picture plus 62 pixels of text that grow with
// the text scale. A tile 120 wide gets 98.4 + 62, rounded to 160, and at a scale of 1.5 it gets
// 98.4 + 93, rounded to 191.
QWidget* WPosProductGrid(const std::shared_ptr<CPosCashier>& cashier, bool tablet)
{
    // On a phone the two margins are added back, so the threshold of 380 applies to the full
    // width: 336 inside means 360 outside and two columns, 366 means 390 and three.
    const auto columns = [tablet](int width) {
        // The width within the grid's 12-pixel margins.
        if (!tablet)
            return width + 24 >= 380 ? 3 : 2;
        // Rounding up keeps tiles at 180 pixels or less until the cap of 8 is reached: a width of
        // 800 gives 4.44 and so 5 columns, 1500 gives 9 and is held at 8.
        return std::clamp(int(std::ceil(double(width) / 180)), 2, 8);
    };
    const auto build = [cashier](const ProductModel& product) {
        return WProductCard(
            product, [cashier, product] { return cashier->quantityOnCart(product); },
            [cashier, product] { deskPick(cashier, product); });
    };
    // The name and the price keep their room when the user enlarges the text.
    return followTextScale(WPagedList(cashier->catalogue,
                                      {.emptyText = "Produk tidak ditemukan.",
                                       .padding = {12, 12, 12, 16},
                                       .columnsFor = columns,
                                       .cellHeight = [](int tile) { return qRound(tile * 0.82 + 62 * textScale()); }},
                                      build));
}

// Turns "Rp 5.000 – 12.000" into "Rp 5.000 – Rp 12.000". A single price or a text without the
// separator does not split into two parts and is returned as formatPriceText left it. The check on
// the second part avoids writing the currency twice.
QString deskPrice(const QString& text)
{
    QString formatted = formatPriceText(text);
    const QString separator = QStringLiteral(" \u2013 ");
    const QStringList parts = formatted.split(separator);
    if (parts.size() != 2)
        return formatted;
    return parts[0] + separator + (parts[1].startsWith("Rp") ? parts[1] : "Rp " + parts[1]);
}

// Stock counts as tracked as soon as one variation has its stock type set; a product without
// variations is untracked. For a tracked product a missing stock is taken as 0 and so as out, and
// a negative one is out too. Above that, up to and including 5 is low: 5 is low, 6 is ok.
DeskStock deskStock(const ProductModel& product)
{
    const auto& variations = product.variations.orEmpty();
    const bool tracked = std::ranges::any_of(variations, [](const ProductVariationsModel& variation) {
        return variation.stock && variation.stock->type.value_or(false);
    });
    if (!tracked)
        return DeskStock::untracked;
    const double stock = product.stock.value_or(0);
    return stock <= 0 ? DeskStock::out : stock <= 5 ? DeskStock::low : DeskStock::ok;
}

// "kopi susu gula" gives "KS". A missing or blank name gives an empty string, and the caller
// chooses what to show instead.
QString deskInitials(const std::optional<QString>& name)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QString letters;
    const QStringList words = name.value_or(QString()).trimmed().split(blanks, Qt::SkipEmptyParts);
    // Cuts at the first grapheme boundary and not after one QChar, so a letter with a combining
    // mark or an emoji made of several code units stays whole. The words are never empty here, so
    // there is always a boundary to find.
    for (const QString& word : words.mid(0, 2))
        letters += word.left(QTextBoundaryFinder(QTextBoundaryFinder::Grapheme, word).toNextBoundary()).toUpper();
    return letters;
}

// Compares only the end of the address, so the placeholder is recognised whatever path stands
// before its file name.
bool deskHasImage(const std::optional<QString>& url)
{
    return url && !url->isEmpty() && !url->endsWith("image-default.jpeg");
}

namespace {

// Shows "?" when the name yields no letters, so the picture area is not left blank.
QWidget* initials(const std::optional<QString>& name)
{
    const QString letters = deskInitials(name);
    // They stand for a picture, whose area does not grow with the text.
    const TextScaleLimit ofThePicture(1.0);
    return centered(text(letters.isEmpty() ? "?" : letters, {.size = 26, .weight = 800, .color = colors::hint}));
}

// The left padding of 6 is part of the badge, so the row that holds it needs no gap and leaves no
// space when there is no badge.
QWidget* badge(const QString& label, WTone tone)
{
    return padded({6, 0, 0, 0}, box({.color = tone.background, .radius = pill, .padding = {6, 1}},
                                    text(label, {.size = 10, .weight = 700, .color = tone.foreground})));
}

// Takes the same sources in the same order as productPriceText, but sends a range through
// deskPrice so that both bounds carry the currency.
QString deskPriceOf(const ProductModel& product)
{
    if (const QString range = product.price.orEmpty().range.orEmpty(); !range.isEmpty())
        return deskPrice(range);
    const auto& variations = product.variations.orEmpty();
    if (!variations.empty() && variations.front().price)
        return Formatter::currency(variations.front().price->sell.plain());
    return Formatter::currency(std::nullopt);
}

} // namespace

// The stock level is worked out once, when the tile is built, and drives the stock row, its badge
// and the fading. The quantity is different: it is read through qty by the count and the border,
// so these can change while the tile stands.
QWidget* WDeskProductCard(const ProductModel& product, std::function<int()> qty, std::function<void()> onTap)
{
    const DeskStock stock = deskStock(product);
    // The initials serve both cases: alone when there is no real picture, and handed to picture()
    // together with the address when there is one.
    auto* art = deskHasImage(product.image)
                    ? ui::picture(*product.image, {.size = {0, 72}, .cover = false}, initials(product.name))
                    : initials(product.name);
    auto* pictureArea = box({.color = colors::background, .radius = 8, .height = 72}, art);
    // Stays null for an untracked product, which then shows no stock line at all instead of a
    // misleading "Stok 0".
    QWidget* stockRow = nullptr;
    if (stock != DeskStock::untracked) {
        // Rounded for display only. The level above was judged on the unrounded stock.
        const Decimal amount = product.stock.value_or(0).toDecimal().rounded();
        stockRow =
            row({}, {caption("Stok " + amount.toString(), 1), stock == DeskStock::low ? badge("Menipis", WTone::warning)
                                                              : stock == DeskStock::out ? badge("Habis", WTone::danger)
                                                                                        : nullptr});
    }
    // A price range shrinks a little on the narrowest grid rather than losing its upper bound. The gaps are tight,
    // so that a name of two lines still leaves the stock row room in the tile's fixed height.
    auto* body =
        column({.gap = 3}, {pictureArea, text(orDash(product.name), {.size = 13, .weight = 600, .maxLines = 2}),
                            spacer(), text(deskPriceOf(product), {.size = 13, .weight = 700, .fit = true}), stockRow});
    // Laid over the card by the stack at the end, so its appearance does not shift the texts. The
    // minimum width of 24 keeps a single digit from making a narrow pill.
    auto* count = floating(Qt::AlignTop | Qt::AlignRight, 6,
                           when([qty] { return qty() > 0; },
                                [qty] {
                                    return box({.color = colors::primary,
                                                .radius = pill,
                                                .padding = {7, 2},
                                                .minWidth = 24,
                                                .align = Qt::AlignCenter},
                                               text([qty] { return QString::number(qty()); },
                                                    {.size = 12, .weight = 700, .color = colors::white}));
                                }));
    const auto style = [qty] {
        const bool inCart = qty() > 0;
        return BoxStyle{.color = colors::white,
                        .border = inCart ? colors::primary : colors::line,
                        .borderWidth = inCart ? 1.5 : 1.0,
                        .radius = 12,
                        .padding = {10, 8}};
    };
    auto* card = pressable({.onTap = std::move(onTap), .name = orDash(product.name)}, style, body);
    // A tile that is out of stock is dimmed but keeps its onTap, so a tap on it still reaches the
    // controller.
    return faded(stock == DeskStock::out ? 0.6 : 1.0, stack({card, count}));
}

// Columns come from whole-number division, so tiles are at least 180 wide between the bounds: 1000
// gives 5, while 400 gives 2 and is raised to 3. The cell is 172 high times the text scale held
// between 1 and 1.4; a scale of 2 gives 240.8, rounded to 241, and one below 1 still gives 172.
QWidget* WDeskProductGrid(const std::shared_ptr<CPosCashier>& cashier)
{
    const auto build = [cashier](const ProductModel& product) {
        // The tiles grow by no more than this, and so do their letters.
        const TextScaleLimit limit(deskTextScaleLimit);
        return WDeskProductCard(
            product, [cashier, product] { return cashier->quantityOnCart(product); },
            [cashier, product] { deskPick(cashier, product); });
    };
    return box({.color = colors::background},
               followTextScale(WPagedList(
                   cashier->catalogue,
                   {.emptyText = "Produk tidak ditemukan.",
                    .padding = {24, 16, 24, 24},
                    .columnsFor = [](int width) { return std::clamp(width / 180, 3, 6); },
                    .cellHeight = [](int) { return qRound(172 * std::clamp(textScale(), 1.0, deskTextScaleLimit)); }},
                   build)));
}

// Offers the same choice twice, as a scrolling row of chips and as a menu. Both read the chosen
// category from the controller and write it back through onSelectCategories, so they cannot
// disagree.
QWidget* WDeskCategoryBar(const std::shared_ptr<CPosCashier>& cashier)
{
    // An empty category stands for the "Semua Kategori" chip, which is selected exactly when the
    // controller has no chosen category.
    const auto chipOf = [cashier](std::optional<CategoriesModel> category) {
        const QString label = category ? orDash(category->name) : QString("Semua Kategori");
        const auto id = category ? category->id.plain() : std::nullopt;
        return chip({.label = label,
                     .selected =
                         [cashier, category, id] {
                             const auto& chosen = cashier->selectedCategory();
                             return category ? chosen && chosen->id == id : !chosen;
                         },
                     .onTap = [cashier, category] { cashier->onSelectCategories(category); }});
    };
    // The chips are made inside the builder, where categories() is read, so that the row can be
    // built anew when the list changes.
    auto* chips = dynamic([cashier, chipOf] {
        Children all{chipOf(std::nullopt)};
        for (const CategoriesModel& category : cashier->categories())
            all.push_back(chipOf(category));
        return row({.gap = 12}, all);
    });
    auto* scroller = scrollView({.axis = Qt::Horizontal}, chips);
    // The arrow's handler holds the scroll view through a QPointer, which turns null if the widget
    // is destroyed first.
    QPointer<ScrollView> chipRow(scroller);
    // The entry for all categories must stay first: the handler below counts on index 0 meaning no
    // category.
    const auto entries = [cashier] {
        std::vector<MenuItem> items{{.label = "Semua Kategori", .selected = !cashier->selectedCategory()}};
        for (const CategoriesModel& category : cashier->categories())
            items.push_back(
                {.label = orDash(category.name),
                 .selected = cashier->selectedCategory() && cashier->selectedCategory()->id == category.id});
        return items;
    };
    auto* menu = menuButton(
        {.icon = icons::menu, .toolTip = "Pilih kategori", .fill = colors::background}, entries, [cashier](int index) {
            // Menu positions are one ahead of the list, so index 3 picks element 2. at() throws
            // for a position beyond the list instead of reading past its end.
            const auto all = cashier->categories();
            cashier->onSelectCategories(index == 0 ? std::nullopt : std::optional(all.at(std::size_t(index - 1))));
        });
    auto* next = iconButton({.icon = icons::chevronRight, .toolTip = "Kategori berikutnya", .onTap = [chipRow] {
                                 // Moves on by 320 pixels and stops at the end: from 200 with a
                                 // maximum of 450 the target is 520, held to 450.
                                 if (chipRow)
                                     chipRow->animateTo(std::clamp(chipRow->offset() + 320, 0, chipRow->maxOffset()),
                                                        Duration(250));
                             }});
    return box({.color = colors::white, .padding = {16, 0}, .height = 76},
               row({}, {menu, space(24), expanded(scroller), space(8), next}));
}

} // namespace dg
