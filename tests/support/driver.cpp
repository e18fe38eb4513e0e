/*
 * Finds controls by name on the topmost layer and sends mouse and key events to the window at
 * their place. `control` searches, scrolling through lists where needed, and `pointOn` turns the
 * result into a window position. The variants ending in `Now` leave the clock alone; the others
 * add `settle`, so what an action sets off has had time to happen before the test looks.
 */
#include "support/driver.h"

#include "ui/root.h"
#include "ui/scroll.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace dg::test {
namespace {

QStringList textsIn(QWidget* parent)
{
    QStringList texts;
    for (QWidget* widget : ui::widgetsIn(parent)) {
        // A field gives what it holds, not its label. A button is passed over, and a label inside
        // it still gives its own words.
        if (const auto* line = qobject_cast<QLineEdit*>(widget))
            texts << line->text();
        else if (const auto* area = qobject_cast<QPlainTextEdit*>(widget))
            texts << area->toPlainText();
        else if (!qobject_cast<QAbstractButton*>(widget) && !widget->accessibleName().isEmpty())
            texts << widget->accessibleName();
    }
    return texts;
}

} // namespace

std::vector<QWidget*> Driver::matches(const QString& name) const
{
    const auto all = ui::widgetsIn(Navigator::topLayer());
    std::vector<QWidget*> found;
    std::ranges::copy_if(all, std::back_inserter(found), [&](const QWidget* w) { return w->objectName() == name; });
    // Identifiers win outright: once one matches, texts and tooltips of the same words are not
    // considered.
    if (!found.empty())
        return found;
    for (QWidget* widget : all) {
        // A button and its own label count once.
        const bool isRepeat = !found.empty() && found.back()->isAncestorOf(widget);
        if ((widget->accessibleName() == name || widget->toolTip() == name) && !isRepeat)
            found.push_back(widget);
    }
    // What can be used comes before a heading of the same words.
    std::ranges::stable_partition(found, [](QWidget* widget) {
        // The partition is stable, so widgets keep their order within each group. With a heading
        // and a tab that share a name, the tab gets index 0 and the heading comes after it.
        return widget->focusPolicy() != Qt::NoFocus || ui::ancestor<QAbstractButton>(widget);
    });
    return found;
}

QWidget* Driver::control(const QString& name, int index)
{
    // Counted afresh at each call, because scrolling builds rows and may drop others.
    const auto isThere = [&] { return count(name) > index; };
    // A list builds only the rows in view.
    for (const QPointer view : ui::descendants<ui::ScrollView>(Navigator::topLayer())) {
        // The pointer is guarded because settling while another view was searched may have deleted
        // this one.
        if (isThere() || !view)
            continue;
        const int start = view->offset();
        view->scrollTo(0);
        // Goes down by half a view at a time, so rows are not skipped. With a height of 400 and a
        // largest offset of 900 the stops are 0, 200, 400, 600, 800 and 900. At the end it
        // settles, which lets a list load more and grow, and it stops once a step no longer moves
        // the offset.
        for (int last = -1; view && !isThere() && std::exchange(last, view->offset()) != view->offset();) {
            view->scrollTo(view->offset() + view->height() / 2);
            if (view->offset() == view->maxOffset())
                settle();
        }
        // A view without the control goes back to where it was; one that has it stays, since
        // scrolling away could drop the row again.
        if (view && !isThere())
            view->scrollTo(start);
    }
    if (!isThere())
        throw std::runtime_error(("no \"" + name + "\" on " + page() + " among: " + texts().join(" | ")).toStdString());
    return matches(name)[std::size_t(index)];
}

QPoint Driver::pointOn(QWidget* widget, QPointF share)
{
    // Revealing comes first, since it may scroll and so move the widget. A share of 0.95 on a
    // width of 200 gives x = 190 within the widget.
    ui::reveal(widget);
    return widget->mapTo(&window(), QPoint(int(widget->width() * share.x()), int(widget->height() * share.y())));
}

void Driver::tapNow(const QString& name, int index)
{
    QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {}, pointOn(control(name, index)));
}

void Driver::typeNow(const QString& text)
{
    for (const QChar c : text) {
        // Qt's codes for Latin letters are those of the capitals, so "a" is sent with the key A
        // and the text "a". A line break goes out as Return with "\r", as a keyboard sends it.
        const auto key = Qt::Key(c == u'\n' ? int(Qt::Key_Return) : c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, window().windowHandle(), key, c == u'\n' ? QString("\r") : c, {});
    }
}

void Driver::pressNow(int key, Qt::KeyboardModifiers modifiers, bool isRepeat)
{
    // `keyClick` cannot mark a key as repeating, so the press is built by hand; no release follows
    // it.
    if (isRepeat)
        QTest::simulateEvent(window().windowHandle(), true, key, modifiers, {}, true);
    else
        QTest::keyClick(window().windowHandle(), Qt::Key(key), modifiers);
}

void Driver::click(const QString& name, int index)
{
    tapNow(name, index);
    settle();
}

void Driver::doubleClick(const QString& name)
{
    QTest::mouseDClick(window().windowHandle(), Qt::LeftButton, {}, pointOn(control(name)));
    settle();
}

void Driver::fill(const QString& name, const QString& text)
{
    // The clock stands still until `type` settles, so no typing delay runs out between the
    // clearing and the new text. Filling with "\n" empties the field and presses Enter.
    tapNow(name);
    pressNow(Qt::Key_A, Qt::ControlModifier);
    pressNow(Qt::Key_Backspace);
    type(text);
}

void Driver::type(const QString& text)
{
    typeNow(text);
    settle();
}

void Driver::press(int key, Qt::KeyboardModifiers modifiers)
{
    pressNow(key, modifiers);
    settle();
}

void Driver::hover(const QString& name, QPointF share)
{
    QTest::mouseMove(window().windowHandle(), pointOn(control(name), share));
    settle();
}

void Driver::drag(const QString& name, QPoint distance)
{
    const QPoint start = pointOn(control(name));
    QTest::mousePress(window().windowHandle(), Qt::LeftButton, {}, start);
    // Moves in eighths, so the drag grows step by step: a distance of 80 gives moves of 10.
    for (int step = 1; step <= 8; ++step)
        QTest::mouseMove(window().windowHandle(), start + distance * step / 8);
    QTest::mouseRelease(window().windowHandle(), Qt::LeftButton, {}, start + distance);
    settle();
}

void Driver::wheel(const QString& name, int notches)
{
    const QPoint point = pointOn(control(name));
    // One notch is 120 units in Qt, and a negative angle scrolls down, so positive `notches` move
    // towards the end.
    QWheelEvent event(point, window().mapToGlobal(point), {}, {0, -120 * notches}, {}, {}, Qt::NoScrollPhase, false);
    // Marks the event as coming from the system and not from the program, as a real wheel's would
    // be.
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(window().windowHandle(), &event);
    settle();
}

void Driver::resize(int width, int height)
{
    window().resize(width, height);
    settle();
}

bool Driver::isChecked(const QString& name)
{
    // The name may lead to the label within a button, so the state is read from the button around
    // it. Without a button the answer is false.
    const auto* button = ui::ancestor<QAbstractButton>(control(name));
    return button && button->isChecked();
}

QString Driver::textOf(const QString& name)
{
    return textsIn(control(name)).join(" | ");
}

QStringList Driver::texts() const
{
    return textsIn(Navigator::topLayer());
}

QString Driver::focused() const
{
    const QWidget* widget = window().focusWidget();
    return !widget ? QString() : widget->objectName().isEmpty() ? widget->accessibleName() : widget->objectName();
}

QString Driver::snackBar() const
{
    return ui::Root::instance()->snackBarText();
}

QString Driver::page() const
{
    // Routes without a name, such as an overlay may be, are passed over down to the named page
    // beneath.
    RouteRef route = Navigator::current();
    while (route->isOpen() && route->name().isEmpty())
        route = route->previous();
    return route->name();
}

} // namespace dg::test
