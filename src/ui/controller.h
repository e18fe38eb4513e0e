#pragma once

#include "ui/locator.h"
#include "ui/route.h"

namespace dg {

/// The state and the rules of a screen. It holds no widget, and its coroutines outlive its page.
class Controller : public Shared {
public:
    bool isClosed() const { return isClosed_; }
    /// The page or overlay that it was made for.
    const RouteRef& route() const { return route_; }

    /// The place to start work; a constructor cannot, since nothing owns the controller yet.
    virtual void onInit() {}
    /// After its page has been built.
    virtual void onReady() {}
    virtual void onClose() {}

private:
    friend class Route;

    RouteRef route_ = Route::building();
    bool isClosed_ = false;
};

namespace detail {
std::shared_ptr<Controller> findController(std::type_index type);
} // namespace detail

/// The controller of this type of an open route, or null.
template <class C>
std::shared_ptr<C> findController()
{
    return std::static_pointer_cast<C>(detail::findController(typeid(C)));
}

/// A controller for the route that is being built alone, even where another page has one of this type.
template <class C, class... Arguments>
std::shared_ptr<C> putOwn(Arguments&&... arguments)
{
    const Untracked untracked;
    auto controller = std::make_shared<C>(std::forward<Arguments>(arguments)...);
    Route::building()->adopt(typeid(C), controller);
    return controller;
}

/// The open controller of this type, or a new one that ends with the route that is being built.
template <class C, class... Arguments>
std::shared_ptr<C> putOnce(Arguments&&... arguments)
{
    if (auto existing = findController<C>())
        return existing;
    return putOwn<C>(std::forward<Arguments>(arguments)...);
}

} // namespace dg
