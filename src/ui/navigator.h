#pragma once

#include "ui/route.h"

class QWidget;

namespace dg {

namespace ui {
class Layer;
class Root;
} // namespace ui

struct RouteEntry {
    QString name;
    std::function<QWidget*()> build;
    /// Names another route to open instead, or nothing.
    std::function<std::optional<QString>()> guard;
};

using RouteList = std::vector<RouteEntry>;

/// The stack of the window's pages and overlays. Without a window, nothing opens and every result is empty.
class Navigator {
public:
    Navigator(ui::Root& root, RouteList table);
    Navigator(const Navigator&) = delete;
    Navigator& operator=(const Navigator&) = delete;
    ~Navigator();

    /// Completes with the page's result when it closes.
    static Task<std::any> push(const QString& name, std::any argument = {});
    /// Replaces the whole stack.
    static void reset(const QString& name, std::any argument = {});
    /// What the back button, Esc and a tap beside an overlay do.
    static void back();

    /// Bottom first.
    static std::vector<RouteRef> routes();
    /// The topmost route; a closed one where there is none.
    static RouteRef current();
    /// The topmost open page of that name; a closed route where there is none.
    static RouteRef find(const QString& name);

    /// For the toolkit's overlays. Takes the layer.
    static Task<std::any> present(ui::Layer* layer, const std::function<QWidget*(RouteRef)>& build);
    static ui::Layer* topLayer();

private:
    friend class Route;

    struct Entry {
        RouteRef route;
        QPointer<QObject> layer;
    };

    static Navigator* instance();

    Task<std::any> openPage(QString name, std::any argument, const Route* replacing);
    Task<std::any> open(const RouteRef& route, ui::Layer* layer, const std::function<QWidget*()>& build);
    void closeFrom(const Route& route, std::any result);
    std::vector<Entry> takeFrom(const Route& route);
    void showUncovered();

    ui::Root& root_;
    RouteList table_;
    std::vector<Entry> stack_;
};

} // namespace dg
