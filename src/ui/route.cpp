/*
 * Tracks which route is being built, closes routes through the navigator and carries controllers
 * from adoption to their end. A Scope puts its route into one shared variable that building()
 * reads, adopt() stores controllers on a route, and end() closes them. The helpers at the bottom
 * turn a closed route into an awaited answer.
 */
#include "ui/route.h"

#include "base/event_loop.h"
#include "ui/controller.h"
#include "ui/navigator.h"

#include <QCoreApplication>

namespace dg {
namespace {

RouteRef routeBeingBuilt;

} // namespace

Route::Scope::Scope(RouteRef route) : outer_(std::exchange(routeBeingBuilt, std::move(route))) {}

Route::Scope::~Scope()
{
    routeBeingBuilt = std::move(outer_);
}

RouteRef Route::building()
{
    return routeBeingBuilt ? routeBeingBuilt : std::make_shared<Route>();
}

bool Route::isCurrent() const
{
    return isOpen_ && Navigator::current().get() == this;
}

RouteRef Route::previous() const
{
    const auto routes = Navigator::routes();
    const auto self = std::ranges::find(routes, this, &RouteRef::get);
    // The lowest route, or one that is not listed, gets a fresh Route whose isOpen_ is false, so
    // callers need no null check.
    return self == routes.end() || self == routes.begin() ? std::make_shared<Route>() : *std::prev(self);
}

void Route::close(std::any result)
{
    if (previous()->isOpen())
        Navigator::instance()->closeFrom(*this, std::move(result));
}

void Route::closeAbove()
{
    const auto routes = Navigator::routes();
    if (isOpen_ && !isCurrent())
        (*std::next(std::ranges::find(routes, this, &RouteRef::get)))->close();
}

void Route::replaceWith(const QString& name, std::any argument)
{
    if (isOpen_)
        spawn(Navigator::instance()->openPage(name, std::move(argument), this));
}

std::shared_ptr<Controller> Route::controller(std::type_index type) const
{
    for (const auto& [key, controller] : controllers_) {
        if (key == type)
            return controller;
    }
    return nullptr;
}

void Route::adopt(std::type_index type, const std::shared_ptr<Controller>& controller)
{
    if (isOpen_)
        controllers_.emplace_back(type, controller);
    controller->onInit();
    // onInit() has already run here, while onReady() is posted; a controller that closes in
    // between is skipped.
    post(QCoreApplication::instance(), [controller] {
        if (!controller->isClosed())
            controller->onReady();
    });
}

void Route::end()
{
    isOpen_ = false;
    mayLeave = nullptr;
    // The list is emptied first, so a lookup with controller() from within onClose() finds nothing
    // on this route.
    for (const auto& [type, controller] : std::exchange(controllers_, {})) {
        controller->isClosed_ = true;
        controller->onClose();
    }
}

Task<bool> closedWithTrue(Task<std::any> route)
{
    co_return co_await resultOf<bool>(std::move(route)) == true;
}

Task<> closed(Task<std::any> route)
{
    co_await std::move(route);
}

Task<> closeWhenDone(Task<bool> submitted, RouteRef route)
{
    if (co_await std::move(submitted))
        route->close();
}

} // namespace dg
