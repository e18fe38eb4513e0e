#pragma once

#include "ui/ui.h"

namespace dg {

enum class OnboardingScene { welcome, cashier, sync, report, start };

/// "Rp 38.000": the amounts that the pictures count up to.
QString sceneRupiah(qint64 amount);

/// The animated picture of a slide of the introduction. It plays once whenever it becomes active, again on a tap, and
/// shows its last frame, still, when the system asks for less motion.
class WOnboardingScene final : public ui::Container {
public:
    WOnboardingScene(OnboardingScene scene, ui::Prop<bool> active, int maxHeight);

    void setMaxHeight(int height);
    /// From 0, the empty first frame, to 1.
    double progress() const { return t_; }
    void setProgress(double t);
    void replay();

    std::vector<QWidget*> inFocusOrder() const override { return {}; }

protected:
    int measureWidth() const override { return int(maxHeight_ * aspect); }
    int measureHeight(int width) const override { return std::min(maxHeight_, int(width / aspect)); }
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    static constexpr double aspect = 1.15;

    void sync(bool restart);

    OnboardingScene scene_;
    ui::Prop<bool> active_;
    bool wasActive_ = false;
    bool wasStill_ = false;
    int maxHeight_;
    double t_ = 0;
    ui::Animation animation_;
};

} // namespace dg
