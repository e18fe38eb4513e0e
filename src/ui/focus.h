#pragma once

#include <QKeyEvent>
#include <QWidget>

#include <functional>

namespace dg::ui {

/// Marks the control that takes the focus when its page or overlay opens.
QWidget* autofocus(QWidget* widget);
bool wantsAutofocus(const QWidget* widget);

/// Gives the focus to a control, or promises it for when its page is uncovered.
void requestFocus(QWidget* widget);
/// Hands the focus back to the page if it lies within `widget`. Qt would pass it on to the next control.
void releaseFocus(QWidget* widget);
/// Whether keys now go to a text field.
bool isTyping();

/// Answers true when it has used the key.
using KeyHandler = std::function<bool(const QKeyEvent&)>;
enum class KeyScope { whileOnTop, always };

/// Offers every key press to `handler` ahead of the focused control, for as long as `widget` lives: by default only
/// while its page or overlay is the topmost. Returns `widget`.
QWidget* onKey(QWidget* widget, KeyHandler handler, KeyScope scope = KeyScope::whileOnTop);
/// Makes Esc go back from a page, as it does from an overlay. Returns `page`.
QWidget* backOnEscape(QWidget* page);
/// For the window: true when a handler has used the key.
bool offerKey(const QKeyEvent& event);

bool isEnter(const QKeyEvent& event);
/// The held Shift, Control, Alt and Meta, without the keypad's mark.
Qt::KeyboardModifiers modifiersOf(const QKeyEvent& event);

} // namespace dg::ui
