#pragma once

#include "base/observable.h"
#include "base/task.h"

#include <QString>

#include <any>
#include <typeindex>

namespace dg {

class Controller;
class Route;
using RouteRef = std::shared_ptr<Route>;

/// One open page, dialog, sheet or menu. A flow holds on to its own route and acts on that, never on whatever is on
/// top; once the route is closed, its operations do nothing.
class Route : public Shared {
public:
    /// While it lives, pages and controllers that are made belong to `route`.
    class Scope {
    public:
        explicit Scope(RouteRef route);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        RouteRef outer_;
    };

    Route() = default;
    Route(QString name, std::any argument) : name_(std::move(name)), argument_(std::move(argument)) {}

    /// The route whose content is being built; outside of any, one that is closed.
    static RouteRef building();

    /// Empty for an overlay.
    const QString& name() const { return name_; }

    /// Nothing where the route was opened without an argument of this type.
    template <class T>
    std::optional<T> argument() const
    {
        const T* value = std::any_cast<T>(&argument_);
        return value ? std::optional(*value) : std::nullopt;
    }

    bool isOpen() const { return isOpen_; }
    /// Open, with nothing above it.
    bool isCurrent() const;
    /// The route below this one; a closed one where there is none.
    RouteRef previous() const;

    /// Closes this route and what lies above it, and hands `result` to whoever opened it. The last page stays.
    void close(std::any result = {});
    void closeAbove();
    /// Puts another page in the place of this one and of what lies above it.
    void replaceWith(const QString& name, std::any argument = {});

    /// Asked when the user goes back or dismisses the route; false keeps it open.
    std::function<bool()> mayLeave;

    std::shared_ptr<Controller> controller(std::type_index type) const;
    void adopt(std::type_index type, const std::shared_ptr<Controller>& controller);

private:
    friend class Navigator;

    void end();

    QString name_;
    std::any argument_;
    bool isOpen_ = false;
    Completer<std::any> result_;
    std::vector<std::pair<std::type_index, std::shared_ptr<Controller>>> controllers_;
};

/// The result of a route, where it was closed with one of this type.
template <class T>
Task<std::optional<T>> resultOf(Task<std::any> route)
{
    const std::any result = co_await std::move(route);
    const T* value = std::any_cast<T>(&result);
    co_return value ? std::optional(*value) : std::nullopt;
}

/// Whether a route was closed with true.
Task<bool> closedWithTrue(Task<std::any> route);
/// Completes when a route closes.
Task<> closed(Task<std::any> route);
/// Closes `route` once `submitted` gives true, as a dialog does after its form was sent.
Task<> closeWhenDone(Task<bool> submitted, RouteRef route);

} // namespace dg
