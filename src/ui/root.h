#pragma once

#include "ui/layer.h"
#include "ui/navigator.h"

namespace dg::ui {

class ScrollView;

/// The window's width in logical pixels. Reading it is tracked.
int windowWidth();

/// The one widget of the window: the navigator's layers, and above them the snack bar and the tooltip.
class Root : public Container {
public:
    explicit Root(RouteList routes);
    ~Root() override;

    static Root* instance();

    void add(Layer* layer);
    bool hasLayers() const;

    /// Replaces the one that is showing.
    void showSnackBar(const QString& text, QColor color);
    /// Empty while none is showing.
    QString snackBarText() const;

protected:
    int measureWidth() const override { return 0; }
    int measureHeight(int) const override { return 0; }
    void arrange() override;
    bool eventFilter(QObject* target, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    bool filterKey(const QKeyEvent& event);
    bool filterMouse(QWidget* target, const QMouseEvent& event);
    bool showToolTip(QWidget* target);
    void arrangeSnackBar();

    std::unique_ptr<Navigator> navigator_;

    QWidget* snackBar_ = nullptr;
    double snackBarShown_ = 0;
    Animation snackBarAnimation_;
    Timer snackBarTimer_;
    QWidget* toolTip_ = nullptr;

    QPointer<QWidget> pressed_;
    QPoint pressedAt_;
    QPointer<ScrollView> dragged_;
};

} // namespace dg::ui
