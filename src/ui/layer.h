#pragma once

#include "ui/animation.h"
#include "ui/node.h"
#include "ui/prop.h"

#include <any>

namespace dg::ui {

/// What a route shows: it fills the window, comes and goes with an animation, and remembers its focus.
class Layer : public Container {
public:
    explicit Layer(Duration transition);
    ~Layer() override;

    virtual void setContent(QWidget* content);
    /// Whether what lies below need not be drawn.
    virtual bool coversWindow() const { return false; }
    /// Whether Esc closes it.
    virtual bool isOverlay() const { return true; }

    void enter(bool animated, const Action& onEntered);
    /// Deletes the layer in the end. One that does not move stays just long enough to be covered.
    void leave(bool moving);
    bool isLeaving() const { return isLeaving_; }
    /// Keeps something that its widgets refer to alive until they are gone.
    void keep(std::any owned) { kept_ = std::move(owned); }

    void rememberFocus(QWidget* widget = nullptr);
    void takeFocus();

protected:
    int measureWidth() const override { return 0; }
    int measureHeight(int) const override { return 0; }
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    QWidget* content_ = nullptr;
    /// From 0, out of sight, to 1, in place.
    double shown_ = 0;

private:
    void setShown(double shown);

    Duration transition_;
    Animation animation_;
    QPointer<QWidget> focus_;
    std::any kept_;
    bool isLeaving_ = false;
};

/// A page, which slides in from the right.
class PageLayer final : public Layer {
public:
    PageLayer() : Layer(150ms) {}

    void setContent(QWidget* content) override;
    bool coversWindow() const override { return shown_ == 1; }
    bool isOverlay() const override { return false; }

private:
    void arrange() override;
};

} // namespace dg::ui
