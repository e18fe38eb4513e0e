/*
 * Shows dialogs, sheets and menus as layers that the Navigator stacks above the pages. Each show
 * function hands Navigator::present() a new layer and a callback that builds its content, and
 * returns a task for the route's result. The layers place `content_` themselves in arrange(),
 * using `shown_`, which runs between 0 and 1, for their motion. Presses beside the content and
 * swipes go through Navigator::back(), so a route's `mayLeave` can refuse them, while the content
 * closes its route directly with an answer.
 */
#include "ui/overlay.h"

#include "ui/button.h"
#include "ui/focus.h"
#include "ui/layer.h"
#include "ui/navigator.h"
#include "ui/root.h"
#include "ui/scroll.h"

#include <QPainter>

namespace dg::ui {
namespace {

/// A white surface over a dimmed window.
class Overlay : public Layer {
public:
    Overlay(Duration transition, QColor scrim, bool dismissible)
        : Layer(transition), scrim_(scrim), dismissible_(dismissible)
    {}

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), withOpacity(scrim_, float(shown_))); }

    void mousePressEvent(QMouseEvent* event) override
    {
        // The second half of the double click that opened it must not close it again.
        const bool isBeside = !content_->geometry().contains(event->position().toPoint());
        // Qt passes a double click on to this handler under its own event type, which the type
        // check filters out. Requiring `shown_` to be 1 also ignores presses while the overlay is
        // still in motion.
        if (dismissible_ && isBeside && event->type() == QEvent::MouseButtonPress && shown_ == 1)
            Navigator::back();
    }

private:
    QColor scrim_;
    bool dismissible_;
};

class Dialog final : public Overlay {
public:
    explicit Dialog(const DialogOptions& options)
        : Overlay(110ms, options.scrim, options.dismissible), options_(options)
    {}

private:
    void arrange() override
    {
        // In a window of 1000 by 800, a default dialog with content 300 high is 420 wide and has
        // its top at 250. It starts 16 pixels lower, at 266, and rises as `shown_` nears 1.
        const int boxWidth = std::min(options_.width, width() - 32);
        const int margin = options_.atTop ? std::min(96, height() / 8) : 24;
        int boxHeight = std::min(heightFor(content_, boxWidth), height() - margin - 24);
        if (options_.maxHeight)
            boxHeight = std::min(boxHeight, options_.maxHeight);
        const int top = options_.atTop ? margin : (height() - boxHeight) / 2;
        // A leaving dialog gets no height, so its box is gone at once whatever `shown_` still is.
        place(content_,
              {(width() - boxWidth) / 2, top + qRound(16 * (1 - shown_)), boxWidth, isLeaving() ? 0 : boxHeight});
    }

    DialogOptions options_;
};

class Sheet final : public Overlay {
public:
    explicit Sheet(const SheetOptions& options) : Overlay(180ms, colors::scrim, true), options_(options) {}

private:
    void arrange() override
    {
        const int boxWidth = std::min(options_.width, width());
        const int wanted =
            options_.heightShare > 0 ? qRound(height() * options_.heightShare) : heightFor(content_, boxWidth);
        // The cap holds for both ways of choosing the height. Without a share, 24 pixels of the
        // window stay free at the top.
        const int most = options_.maxHeightShare > 0 ? qRound(height() * options_.maxHeightShare) : height() - 24;
        const int boxHeight = std::min(wanted, most);
        // The box keeps its full height and slides over the bottom edge. In a window 800 high, a
        // sheet of 500 that is half shown has its top at 550, and `pulled_` moves it further down.
        place(content_,
              {(width() - boxWidth) / 2, height() - qRound(boxHeight * shown_) + pulled_, boxWidth, boxHeight});
    }

    // A press that no control takes may be the start of a swipe down.
    void mousePressEvent(QMouseEvent* event) override
    {
        const QPoint position = event->position().toPoint();
        // Only a press on the sheet sets the grip; one beside it clears the grip and is left to
        // the base class, which may close the sheet.
        grip_ = content_->geometry().contains(position) ? std::optional(position.y()) : std::nullopt;
        Overlay::mousePressEvent(event);
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (grip_ && (event->buttons() & Qt::LeftButton)) {
            // Measured from where the press began, and never negative, so the sheet cannot be
            // dragged above its resting place.
            pulled_ = std::max(0, event->position().toPoint().y() - *grip_);
            // Called directly, because the layer's size has not changed and arrangeIfNeeded()
            // would do nothing.
            arrange();
        }
    }

    void mouseReleaseEvent(QMouseEvent*) override
    {
        grip_.reset();
        if (pulled_ > 80)
            Navigator::back();
        // If the route refused to close, or the pull was 80 pixels or less, the sheet returns to
        // its place. A leaving sheet keeps `pulled_`, so it does not jump up first.
        if (!isLeaving()) {
            pulled_ = 0;
            arrange();
        }
    }

    SheetOptions options_;
    std::optional<int> grip_;
    int pulled_ = 0;
};

class Menu final : public Overlay {
public:
    Menu(QWidget* anchor, const MenuOptions& options)
        : Overlay(0ms, colors::none, true),
          anchor_(anchor->mapTo(Root::instance(), QPoint()), anchor->size()),
          options_(options)
    {}

private:
    void arrange() override
    {
        constexpr int margin = 8;
        const int wanted =
            options_.asWideAsAnchor ? std::max(140, anchor_.width()) : std::clamp(naturalWidth(content_), 160, 320);
        const int boxWidth = std::min(wanted, width() - 2 * margin);
        const int below = height() - anchor_.bottom() - 2 * margin;
        const int above = anchor_.top() - 2 * margin;
        const int natural = std::min(heightFor(content_, boxWidth), 440);
        // Opens downwards if the content fits there or there is at least as much room as above. In
        // a window 600 high, an anchor at 500 that is 40 high leaves 45 below and 484 above, so a
        // menu of 300 opens upwards, with its top at 196.
        const bool opensDown = natural <= below || below >= above;
        const int boxHeight = std::min(natural, opensDown ? below : above);
        // Lines up with the anchor's left edge, or with its right edge where the menu would run
        // out of the window. QRect::right() is one less than left plus width, hence the 1.
        const int left =
            anchor_.left() + boxWidth + margin <= width() ? anchor_.left() : anchor_.right() + 1 - boxWidth;
        place(content_, {std::max(margin, left), opensDown ? anchor_.bottom() + 4 : anchor_.top() - 4 - boxHeight,
                         boxWidth, isLeaving() ? 0 : boxHeight});
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Eight faint shapes, each a pixel larger on every side, overlap into a soft shadow that
        // is darkest next to the menu and lies 3 pixels lower. This replaces the base class's
        // scrim.
        for (int spread = 1; spread <= 8 && !isLeaving(); ++spread) {
            const QRect halo = content_->geometry().adjusted(-spread, 3 - spread, spread, 3 + spread);
            painter.fillPath(roundedPath(halo, 12 + spread), withOpacity(colors::ink, 0.014F));
        }
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        // The arrow keys walk the same focus chain as Tab and Shift+Tab.
        if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up)
            focusNextPrevChild(event->key() == Qt::Key_Down);
    }

    QRect anchor_;
    MenuOptions options_;
};

QWidget* menuRow(const MenuItem& item, Action onTap)
{
    const QColor ink = item.selected ? colors::primaryDark : item.color;
    return pressable(
        {.onTap = std::move(onTap), .checked = item.selected},
        {.color = item.selected ? colors::primaryTint : colors::none, .radius = 8, .padding = {12, 0}, .height = 48},
        row({.gap = 12},
            {item.icon ? icon(item.icon, 20, ink) : nullptr,
             expanded(text(item.label, {.weight = item.selected ? 600 : 400, .color = ink, .maxLines = 1}))}));
}

// The parameters are taken by value because the coroutine outlives the call that starts it, and
// references would dangle while the menu is open.
Task<> chooseItem(QPointer<QWidget> anchor, std::vector<MenuItem> items, std::function<void(int)> onSelect)
{
    // The anchor may be deleted during the wait, so it is checked again before `onSelect` runs. An
    // empty index means that nothing was chosen; index 0 is a valid choice.
    if (const auto index = co_await showMenu(anchor, items); index && anchor)
        onSelect(*index);
}

} // namespace

Task<std::any> showDialog(const DialogOptions& options, const OverlayBuilder& build)
{
    // The builder runs before present() returns, so capturing the options and `build` by reference
    // is sound.
    return Navigator::present(new Dialog(options), [&](const RouteRef& route) {
        // Refuses Navigator::back() only. The content can still close the dialog through its
        // route, and must do so, as nothing else here will.
        if (!options.dismissible)
            route->mayLeave = [] { return false; };
        return named(options.id, box({.color = colors::white, .radius = 12}, build(route)));
    });
}

QWidget* dialogBody(const QString& title, QWidget* content, const Children& actions)
{
    return column({.gap = 16, .padding = {0, 22, 0, 16}},
                  {padded({24, 0}, text(title, {.size = 18, .weight = 700})),
                   expanded(scrollView({.padding = {24, 0}}, content)),
                   row({.gap = 8, .padding = {16, 0}, .justify = Justify::end}, actions)});
}

Task<std::any> showSheet(const SheetOptions& options, const OverlayBuilder& build)
{
    return Navigator::present(new Sheet(options), [&](const RouteRef& route) {
        auto* handle = box({.height = 28, .align = Qt::AlignCenter},
                           box({.color = colors::lineStrong, .radius = pill, .width = 36, .height = 4}));
        // With a fixed share of the height the content fills the sheet and has to scroll by
        // itself; otherwise it is wrapped in a scroll view for when it meets the cap.
        auto* content = options.heightShare > 0 ? padded(options.padding, build(route))
                                                : scrollView({.padding = options.padding}, build(route));
        return named(options.id,
                     box({.color = colors::white, .radius = {20, 0}}, column({}, {handle, expanded(content)})));
    });
}

Task<std::optional<int>> showMenu(QWidget* anchor, const std::vector<MenuItem>& items, const MenuOptions& options)
{
    if (items.empty())
        return ready(std::optional<int>());
    return resultOf<int>(Navigator::present(new Menu(anchor, options), [&](const RouteRef& route) {
        Children rows;
        // The index is the number of rows before this one is added, so it matches the item's place
        // in `items`.
        for (const MenuItem& item : items)
            rows.push_back(menuRow(item, [route, index = int(rows.size())] { route->close(index); }));
        return card(6, scrollView({}, column({}, rows)));
    }));
}

QWidget* menuButton(const MenuButtonOptions& options, Prop<std::vector<MenuItem>> items,
                    std::function<void(int)> onSelect)
{
    // The tap handler needs the button, which exists only after iconButton() returns, so both
    // share a slot that is filled afterwards. `items` is called on each tap, so the menu shows the
    // list as it is then.
    const auto anchor = std::make_shared<QWidget*>();
    return *anchor = iconButton({.id = options.id,
                                 .icon = options.icon,
                                 .toolTip = options.toolTip,
                                 .onTap = [=] { spawn(chooseItem(*anchor, items(), onSelect)); },
                                 .color = options.color,
                                 .fill = options.fill,
                                 .size = options.size});
}

} // namespace dg::ui
