#pragma once

#include <QWidget>

#include <functional>

namespace dg::test {

/// Uses the window as a person would: clicks and keys go in at the window and reach whatever is really there.
///
/// A control is named by its identifier or, failing that, by the whole of its text, label or tooltip. Only the topmost
/// page or overlay is searched. What cannot be found throws, with a list of what is shown.
class Driver {
public:
    virtual ~Driver() = default;

    // Each of these ends with `settle`.
    /// Scrolls to the control first. `index` picks among several of that name.
    void click(const QString& name, int index = 0);
    void doubleClick(const QString& name);
    /// Clicks into the field and replaces its text.
    void fill(const QString& name, const QString& text);
    /// Into whatever has the focus. "\n" is Enter.
    void type(const QString& text);
    void press(int key, Qt::KeyboardModifiers modifiers = {});
    void hover(const QString& name, QPointF share = {0.5, 0.5});
    void drag(const QString& name, QPoint distance);
    void wheel(const QString& name, int notches);
    void resize(int width, int height = 820);

    // These do not, so the clock stands still and answers are still on their way.
    void tapNow(const QString& name, int index = 0);
    void typeNow(const QString& text);
    void pressNow(int key, Qt::KeyboardModifiers modifiers = {}, bool isRepeat = false);

    QWidget* control(const QString& name, int index = 0);
    bool shows(const QString& name) const { return count(name) > 0; }
    /// Whether some text on the screen contains `part`.
    bool showsPart(const QString& part) const { return texts().join(u'\n').contains(part); }
    int count(const QString& name) const { return int(matches(name).size()); }
    bool isEnabled(const QString& name) { return control(name)->isEnabled(); }
    bool isChecked(const QString& name);
    /// What a field holds, or the texts within any other control, joined by " | ".
    QString textOf(const QString& name);
    QStringList texts() const;
    /// The identifier of the focused control, or else its name.
    QString focused() const;
    QString snackBar() const;
    /// The name of the topmost page.
    QString page() const;

    /// Lets answers arrive, and moves the clock past typing delays and animations.
    virtual void settle() = 0;

protected:
    virtual QWidget& window() const = 0;

private:
    std::vector<QWidget*> matches(const QString& name) const;
    QPoint pointOn(QWidget* widget, QPointF share = {0.5, 0.5});
};

} // namespace dg::test
