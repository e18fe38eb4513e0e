#pragma once

#include "ui/box.h"

#include <QAbstractButton>

namespace dg::ui {

struct PressOptions {
    QString id;
    /// Without one it is a plain box.
    Action onTap;
    Prop<bool> enabled = true;
    QString toolTip;
    /// What a screen reader says. By default the tooltip, else the first text in it.
    QString name;
    /// For a toggle or a choice: whether it is on.
    std::optional<Prop<bool>> checked;
};

/// A box that can be pressed by mouse, finger, Space and Enter. A click leaves the focus where it is, so that a
/// scanner goes on typing into its field.
class Pressable : public Laid<QAbstractButton> {
public:
    Pressable(const PressOptions& options, const Prop<BoxStyle>& style, QWidget* child);

    bool isRigid() const override { return model_.style.width > 0; }

protected:
    int measureWidth() const override { return model_.measureWidth(); }
    int measureHeight(int width) const override { return model_.measureHeight(width); }
    void arrange() override { model_.arrange(rect()); }
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void nextCheckState() override {}

private:
    void enable(bool enabled);

    BoxModel model_;
    bool showsFocus_ = false;
    bool lostFocusToDisabling_ = false;
};

QWidget* pressable(const PressOptions& options, const BoxStyle& style, QWidget* child);
QWidget* pressable(const PressOptions& options, std::function<BoxStyle()> style, QWidget* child);

/// For a button that turns up under the mouse: the second half of a double click does not press it. Returns `button`.
QWidget* deliberate(QWidget* button);

} // namespace dg::ui
