/*
 * Decides which widget has the keyboard focus and which handlers see a key before it. Focus
 * requests depend on the layer a widget lies in: the top layer acts at once, a covered one
 * remembers the widget for later. Key handlers sit in one list shared by the whole program, which
 * onKey() fills and offerKey() walks until a handler answers true.
 */
#include "ui/focus.h"

#include "ui/layer.h"
#include "ui/navigator.h"

#include <QApplication>

namespace dg::ui {
namespace {

struct Binding {
    QPointer<QWidget> widget;
    KeyHandler handler;
    KeyScope scope;
};

std::vector<Binding> bindings;

} // namespace

QWidget* autofocus(QWidget* widget)
{
    widget->setProperty("autofocus", true);
    return widget;
}

bool wantsAutofocus(const QWidget* widget)
{
    return widget->property("autofocus").toBool();
}

void requestFocus(QWidget* widget)
{
    // A widget that is not in a layer yet is still being built, so the wish is stored as a mark
    // that Layer::takeFocus() finds later.
    auto* layer = ancestor<Layer>(widget);
    if (!layer)
        autofocus(widget);
    else if (!widget->isVisibleTo(layer))
        return;
    else if (layer == Navigator::topLayer())
        widget->setFocus(Qt::OtherFocusReason);
    else
        layer->rememberFocus(widget);
}

void releaseFocus(QWidget* widget)
{
    // Asks the window rather than the application, so this also works while the window is
    // inactive.
    const QWidget* focused = widget->window()->focusWidget();
    if (focused && (focused == widget || widget->isAncestorOf(focused))) {
        Layer* layer = Navigator::topLayer();
        (layer && layer != widget ? layer : widget->window())->setFocus(Qt::OtherFocusReason);
    }
}

bool isTyping()
{
    const QWidget* focused = QApplication::focusWidget();
    return focused && (focused->inherits("QLineEdit") || focused->inherits("QPlainTextEdit"));
}

QWidget* onKey(QWidget* widget, KeyHandler handler, KeyScope scope)
{
    bindings.push_back({widget, std::move(handler), scope});
    // Without this the list would keep a dead entry, and its handler's captures, for each widget
    // ever bound.
    QObject::connect(widget, &QObject::destroyed, [](const QObject* gone) {
        std::erase_if(bindings, [gone](const Binding& binding) { return !binding.widget || binding.widget == gone; });
    });
    return widget;
}

QWidget* backOnEscape(QWidget* page)
{
    return onKey(page, [](const QKeyEvent& event) {
        // A repeated Esc is used up without going back, so holding the key down leaves one page,
        // not several.
        if (event.key() == Qt::Key_Escape && !event.isAutoRepeat())
            Navigator::back();
        return event.key() == Qt::Key_Escape;
    });
}

bool offerKey(const QKeyEvent& event)
{
    // The newest first, and from a copy, since a handler may open or close pages.
    const std::vector<Binding> offered(bindings.rbegin(), bindings.rend());
    // A leaving layer gets no keys, even for handlers with KeyScope::always. The top layer is
    // asked for anew at each binding, as an earlier handler may have changed it.
    return std::ranges::any_of(offered, [&](const Binding& binding) {
        const Layer* layer = ancestor<Layer>(binding.widget);
        if (!layer || layer->isLeaving() || !binding.widget->isVisibleTo(layer))
            return false;
        return (binding.scope == KeyScope::always || layer == Navigator::topLayer()) && binding.handler(event);
    });
}

bool isEnter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

Qt::KeyboardModifiers modifiersOf(const QKeyEvent& event)
{
    return event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

} // namespace dg::ui
