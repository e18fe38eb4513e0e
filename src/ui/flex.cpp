/*
 * Lays out children in a row or a column with one class, Flex, whose orientation decides which of
 * an item's two sizes runs along and which across. An item is either plain, with a size of its
 * own, or expanded, with a number of shares in the room left over; expanded() leaves that number
 * on the widget as a property, and setItems() reads it. measureHeight() and arrange() both take
 * their widths from measured(), so a height worked out for a width matches what is later placed at
 * that width. keyedColumn() swaps the items of a living Flex whenever its keys change.
 */
#include "ui/layout.h"

#include "ui/route.h"

#include <numeric>

namespace dg::ui {
namespace {

// A widget that never went through expanded() lacks this property, and toInt() on the invalid
// QVariant gives 0, which marks a plain item.
constexpr const char* sharesProperty = "shares";

class Flex : public Container {
public:
    Flex(Qt::Orientation orientation, const FlexOptions& options, const Children& children)
        : isRow_(orientation == Qt::Horizontal), options_(options)
    {
        if (options_.align == Align::automatic)
            options_.align = isRow_ ? Align::center : Align::stretch;
        // The parent check below casts to Flex, which succeeds here because an object already has
        // its own type within its constructor's body.
        for (QWidget* child : children)
            attach(this, child);
        setItems(children);
    }

    bool isEmpty() const override
    {
        return std::ranges::all_of(items_, [](const Item& item) { return ui::isEmpty(item.widget); });
    }

    std::vector<QWidget*> inFocusOrder() const override { return each(items_, std::mem_fn(&Item::widget)); }

    // Neither attaches nor lays out. On a Flex already in use, the caller attaches new children
    // before and calls relayout() after.
    void setItems(const Children& children)
    {
        items_.clear();
        for (QWidget* child : children) {
            if (child)
                items_.push_back({child, child->property(sharesProperty).toInt()});
        }
    }

private:
    struct Item {
        QWidget* widget;
        int shares;
        int width = 0;
        int height = 0;
    };
    using Items = std::vector<Item>;

    // Returns copies whose sizes start at 0, so the sizes worked out in one pass never reach
    // items_. An expanded item stays even when its widget is empty, which lets a spacer take room.
    Items shownItems() const
    {
        Items shown;
        std::ranges::copy_if(items_, std::back_inserter(shown),
                             [](const Item& item) { return item.shares > 0 || !ui::isEmpty(item.widget); });
        return shown;
    }

    // Three items with a gap of 8 need 16. Without the max(), no items would count as minus one
    // gap.
    int gaps(const Items& items) const { return options_.gap * std::max(0, int(items.size()) - 1); }

    static int sum(const Items& items, int Item::* member)
    {
        return std::accumulate(items.begin(), items.end(), 0,
                               [&](int total, const Item& i) { return total + i.*member; });
    }

    static int largest(const Items& items, int Item::* member)
    {
        return items.empty() ? 0 : std::ranges::max(items, {}, member).*member;
    }

    /// Hands what the other items leave of `room` to the expanded ones.
    static void share(Items& items, int Item::* member, int room)
    {
        for (const Item& item : items)
            room -= item.shares ? 0 : item.*member;
        room = std::max(0, room);
        // Dividing by the shares still open, not by the first total, leaves the rounding remainder
        // to the last item: 100 over three single shares gives 33, then 67 / 2 = 33, then 34.
        // Where nothing is expanded, nothing is divided.
        int shares = sum(items, &Item::shares);
        for (Item& item : items) {
            if (item.shares) {
                item.*member = room * item.shares / shares;
                room -= item.*member;
                shares -= item.shares;
            }
        }
    }

    /// Cuts the widest of the plain items down until all fit, and leaves the expanded ones enough to be read.
    static void shrink(Items& items, int room)
    {
        std::vector<Item*> soft;
        int expandedWidth = 0;
        for (Item& item : items) {
            const auto* node = dynamic_cast<const Node*>(item.widget);
            if (item.shares)
                expandedWidth += item.width;
            else if (node && node->isRigid())
                room -= item.width;
            else
                soft.push_back(&item);
        }
        // The expanded items are set aside their natural width, but at most a quarter of what the
        // rigid ones leave: of 400, with 150 wanted, 100 is kept back and 300 remains for the soft
        // items.
        room -= std::min(expandedWidth, room / 4);
        // From the narrowest up, an item below its even part passes the rest on: 300 for widths of
        // 50, 200 and 200 gives 50, then 250 / 2 = 125, then 125. Only pointers are sorted, so the
        // items keep their order in the row.
        std::ranges::sort(soft, {}, &Item::width);
        for (int left = int(soft.size()); Item * item : soft) {
            item->width = std::min(item->width, std::max(0, room) / left--);
            room -= item->width;
        }
    }

    Items measured(int width) const
    {
        Items items = shownItems();
        const int inner = width - options_.padding.horizontal();
        const bool fills = !isRow_ && options_.align == Align::stretch;
        for (Item& item : items)
            item.width = fills ? inner : std::min(inner, naturalWidth(item.widget));
        // The sum includes the natural widths of expanded items, so plain ones may be cut although
        // they would fit alone. shrink() has to come first, since share() replaces the expanded
        // widths with what the plain ones then leave.
        if (isRow_) {
            if (sum(items, &Item::width) > inner - gaps(items))
                shrink(items, inner - gaps(items));
            share(items, &Item::width, inner - gaps(items));
        }
        return items;
    }

    int measureWidth() const override
    {
        Items items = shownItems();
        for (Item& item : items)
            item.width = naturalWidth(item.widget);
        return options_.padding.horizontal()
               + (isRow_ ? sum(items, &Item::width) + gaps(items) : largest(items, &Item::width));
    }

    int measureHeight(int width) const override
    {
        Items items = measured(width);
        for (Item& item : items)
            item.height = heightFor(item.widget, item.width);
        return options_.padding.vertical()
               + (isRow_ ? largest(items, &Item::height) : sum(items, &Item::height) + gaps(items));
    }

    void arrange() override
    {
        const QRect area = rect().marginsRemoved(options_.padding);
        Items items = measured(width());
        for (Item& item : items) {
            // A given height is not measured: a stretched row uses the full height, and share()
            // overwrites that of an expanded item in a column.
            const bool isGiven = isRow_ ? options_.align == Align::stretch : item.shares > 0;
            item.height = isGiven ? area.height() : heightFor(item.widget, item.width);
            if (isRow_)
                item.height = std::min(item.height, area.height());
        }
        if (!isRow_)
            share(items, &Item::height, area.height() - gaps(items));

        const auto along = isRow_ ? &Item::width : &Item::height;
        // With an expanded item, share() has already used up the room, so this is 0 and justify
        // has no effect.
        const int free = std::max(0, (isRow_ ? area.width() : area.height()) - sum(items, along) - gaps(items));
        int position = options_.justify == Justify::center ? free / 2 : options_.justify == Justify::end ? free : 0;
        // Needs two items, as the divisor is their count less one. Three items with 50 free and a
        // gap of 8 stand 8 + 50 / 2 = 33 apart.
        const bool spreads = options_.justify == Justify::spaceBetween && items.size() > 1;
        const int gap = options_.gap + (spreads ? free / (int(items.size()) - 1) : 0);

        for (const Item& item : items_) {
            if (!item.shares && ui::isEmpty(item.widget))
                place(item.widget, {});
        }
        for (const Item& item : items) {
            const int slack = isRow_ ? area.height() - item.height : area.width() - item.width;
            const int across = options_.align == Align::center ? slack / 2 : options_.align == Align::end ? slack : 0;
            const QPoint offset = isRow_ ? QPoint(position, across) : QPoint(across, position);
            place(item.widget, {area.topLeft() + offset, QSize(item.width, item.height)});
            position += item.*along + gap;
        }
    }

    bool isRow_;
    FlexOptions options_;
    Items items_;
};

/// Only a row or a column reads an item's shares: anywhere else an expanded widget takes no more than its own size.
void checkOutermost(const QWidget* widget)
{
    // A widget without a parent passes for now, which is the usual case when expanded() is called
    // inside the child list of a row; the event filter checks again once it gets one.
    if (const QWidget* parent = widget->parentWidget(); parent && !dynamic_cast<const Flex*>(parent))
        contractBroken("An expanded widget must be the outermost wrapper of an item of a row or a column");
}

/// Watches the expanded widgets for a new parent, which costs the others nothing.
class OutermostCheck final : public QObject {
public:
    static OutermostCheck* instance()
    {
        static auto* const check = new OutermostCheck;
        return check;
    }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt sends ParentChange after the change, so parentWidget() is the new parent by now. The
        // cast holds because only expanded() installs this filter, and only on widgets.
        if (event->type() == QEvent::ParentChange)
            checkOutermost(static_cast<QWidget*>(watched));
        return false;
    }
};

} // namespace

QWidget* column(const FlexOptions& options, const Children& children)
{
    return new Flex(Qt::Vertical, options, children);
}

QWidget* row(const FlexOptions& options, const Children& children)
{
    return new Flex(Qt::Horizontal, options, children);
}

QWidget* expanded(QWidget* child, int shares)
{
    if (!child)
        return nullptr;
    // Must happen before the child is handed to a row or a column, which reads the property when
    // it takes its items and does not look again.
    child->setProperty(sharesProperty, shares);
    if (shares > 0) {
        child->installEventFilter(OutermostCheck::instance());
        checkOutermost(child);
    }
    return child;
}

QWidget* spacer(int shares)
{
    return expanded(box(BoxStyle{}), shares);
}

QWidget* keyedColumn(const FlexOptions& options, Prop<QStringList> keys, std::function<QWidget*(const QString&)> build)
{
    auto* flex = new Flex(Qt::Vertical, options, {});
    // The binding runs again long after the page was built, so the route of the building is
    // captured here and made current for each call of build.
    keys.bind(flex, [flex, build = std::move(build), route = Route::building(),
                     built = QHash<QString, QWidget*>()](const QStringList& current) mutable {
        const Route::Scope scope(route);
        auto old = std::exchange(built, {});
        Children children;
        for (const QString& key : current) {
            // Going from keys a, b to b, c takes b over with its state, builds c, and leaves a
            // behind in old. A key listed twice gets one child, at its first place.
            if (!built.contains(key))
                children.push_back(built[key] = old.contains(key) ? old.take(key) : attach(flex, build(key)));
        }
        // The items are replaced before the leftovers are discarded, so that items_ does not go on
        // pointing to widgets that are on their way out.
        flex->setItems(children);
        std::ranges::for_each(old, discard);
        relayout(flex);
    });
    return flex;
}

Children divided(const Children& children)
{
    Children result;
    for (QWidget* child : children) {
        // Null children are dropped before they can earn a divider: a, null, b becomes a, divider,
        // b.
        if (child && !result.empty())
            result.push_back(divider());
        if (child)
            result.push_back(child);
    }
    return result;
}

} // namespace dg::ui
