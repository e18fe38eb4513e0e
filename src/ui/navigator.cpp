/*
 * Opens, replaces and closes the window's routes on one stack, where each entry pairs a route with
 * the layer that shows it. The static functions reach the living instance through `active` and
 * fall back to empty results without one. Pages come from the route table through openPage() and
 * overlays come through present(), and both end in open(). Closing goes through takeFrom(), which
 * first empties the stack and ends the routes, so that results complete only when the stack is
 * already in its new state.
 */
#include "ui/navigator.h"

#include "ui/layer.h"
#include "ui/root.h"

namespace dg {
namespace {

Navigator* active = nullptr;

ui::Layer* asLayer(QObject* layer)
{
    return static_cast<ui::Layer*>(layer);
}

} // namespace

Navigator::Navigator(ui::Root& root, RouteList table) : root_(root), table_(std::move(table))
{
    active = this;
}

Navigator::~Navigator()
{
    // Cleared first, so static calls made while the routes end find no window: routes() is empty
    // and push() returns a finished, empty result.
    active = nullptr;
    while (!stack_.empty()) {
        const Entry entry = std::move(stack_.back());
        stack_.pop_back();
        unwatch(entry.layer);
        asLayer(entry.layer)->keep(entry.route->controllers_);
        entry.route->end();
        // Nobody is told: whatever awaits the route ends with the window.
        entry.route->result_ = {};
    }
}

Navigator* Navigator::instance()
{
    return active;
}

Task<std::any> Navigator::push(const QString& name, std::any argument)
{
    return active ? active->openPage(name, std::move(argument), nullptr) : ready(std::any());
}

void Navigator::reset(const QString& name, std::any argument)
{
    // Replacing the bottom route takes everything above it too, which is how the whole stack goes.
    // With an empty stack there is nothing to replace, and the page simply opens.
    if (active)
        spawn(active->openPage(name, std::move(argument), active->stack_.empty() ? nullptr : routes().front().get()));
}

void Navigator::back()
{
    // current() gives a fresh route where none is open, so no null check is needed. Only this path
    // asks `mayLeave`; an empty one means yes.
    const RouteRef route = current();
    if (const auto mayLeave = route->mayLeave; !mayLeave || mayLeave())
        route->close();
}

std::vector<RouteRef> Navigator::routes()
{
    std::vector<RouteRef> routes;
    if (active)
        std::ranges::transform(active->stack_, std::back_inserter(routes), &Entry::route);
    return routes;
}

RouteRef Navigator::current()
{
    return active && !active->stack_.empty() ? active->stack_.back().route : std::make_shared<Route>();
}

RouteRef Navigator::find(const QString& name)
{
    const auto all = routes();
    // Searches from the top, so the topmost of several routes with the same name wins.
    const auto found = std::find_if(all.rbegin(), all.rend(), [&](const auto& route) { return route->name() == name; });
    return found == all.rend() ? std::make_shared<Route>() : *found;
}

ui::Layer* Navigator::topLayer()
{
    return active && !active->stack_.empty() ? asLayer(active->stack_.back().layer) : nullptr;
}

Task<std::any> Navigator::present(ui::Layer* layer, const std::function<QWidget*(RouteRef)>& build)
{
    if (!active) {
        delete layer;
        return ready(std::any());
    }
    const auto route = std::make_shared<Route>();
    return active->open(route, layer, [&] { return build(route); });
}

Task<std::any> Navigator::openPage(QString name, std::any argument, const Route* replacing)
{
    const auto entry = std::ranges::find(table_, name, &RouteEntry::name);
    if (entry == table_.end()) {
        ui::contractBroken(qPrintable("There is no route " + name));
        return ready(std::any());
    }
    // The guard's target goes through the same lookup and its own guard, without the argument, so
    // guards must not lead back to each other. All this comes before takeFrom(), so an unknown
    // name leaves the stack untouched.
    if (const auto instead = entry->guard ? entry->guard() : std::nullopt)
        return openPage(*instead, {}, replacing);

    // The old controllers go first, so that the new page cannot find one of them in place of its own.
    const auto replaced = replacing ? takeFrom(*replacing) : std::vector<Entry>();
    auto result = open(std::make_shared<Route>(name, std::move(argument)), new ui::PageLayer, entry->build);
    // The old layers leave only once the new page is open, and whoever awaits the old routes gets
    // an empty result last.
    for (const Entry& old : replaced) {
        if (old.layer)
            asLayer(old.layer)->leave(false);
        old.route->result_.complete();
    }
    return result;
}

Task<std::any> Navigator::open(const RouteRef& route, ui::Layer* layer, const std::function<QWidget*()>& build)
{
    const Untracked untracked;
    if (ui::Layer* covered = topLayer())
        covered->rememberFocus();
    // Asked before the layer is added, as the answer decides whether enter() is told that this is
    // the first one.
    const bool isFirst = !root_.hasLayers();
    // Taken before build() runs, because building may already close the route and complete its
    // result.
    auto result = route->result_.task();
    route->isOpen_ = true;
    stack_.push_back({route, layer});
    root_.add(layer);

    const Route::Scope scope(route);
    layer->setContent(build());
    // Building may already have led elsewhere.
    if (route->isOpen())
        layer->enter(!isFirst, [this] { showUncovered(); });
    // A route that building covered with another is still open but not current, so it enters
    // without taking the focus.
    if (route->isCurrent())
        layer->takeFocus();
    return result;
}

void Navigator::closeFrom(const Route& route, std::any result)
{
    const auto closed = takeFrom(route);
    // The layers beneath are made visible before the closed ones start to leave.
    showUncovered();
    topLayer()->takeFocus();
    for (const Entry& entry : closed)
        asLayer(entry.layer)->leave(true);
    // Only the route that was asked to close gets `result`; those above it complete empty.
    for (const Entry& entry : closed)
        entry.route->result_.complete(entry.route.get() == &route ? result : std::any());
}

/// Ends the route and those above it, and returns them topmost first.
std::vector<Navigator::Entry> Navigator::takeFrom(const Route& route)
{
    std::vector<Entry> taken;
    // Stops once the route itself has been taken: with A, B and C on the stack, taking from B
    // returns C, B and leaves A. The route must be on the stack, or the loop empties it.
    while (!stack_.empty() && (taken.empty() || taken.back().route.get() != &route)) {
        taken.push_back(std::move(stack_.back()));
        stack_.pop_back();
    }
    // A separate pass, so that no route in the group still counts as open when the first of them
    // ends.
    for (const Entry& entry : taken)
        entry.route->isOpen_ = false;
    for (const Entry& entry : taken) {
        unwatch(entry.layer);
        asLayer(entry.layer)->keep(entry.route->controllers_);
        entry.route->end();
    }
    return taken;
}

void Navigator::showUncovered()
{
    bool isCovered = false;
    for (auto entry = stack_.rbegin(); entry != stack_.rend(); ++entry) {
        ui::Layer* layer = asLayer(entry->layer);
        layer->setVisible(!isCovered);
        // Updated after the layer's own visibility is set, so a covering layer stays visible and
        // only those below it are hidden.
        isCovered |= layer->coversWindow();
    }
}

} // namespace dg
