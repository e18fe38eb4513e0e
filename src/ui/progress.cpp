/*
 * Paints a spinner and a progress bar whose motion is worked out from the clock, not from a stored
 * state. Moving runs a frame timer while its widget is both visible and in motion; a tick merely
 * asks for a repaint, and the painting asks phase() how far the cycle has come. A late frame
 * therefore does not slow the motion, and spinners on the same screen turn in step. A progress bar
 * stands still once its property holds a value.
 */
#include "ui/progress.h"

#include "ui/animation.h"
#include "ui/box.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace dg::ui {
namespace {

/// Repaints itself only while it is shown.
class Moving : public Container {
protected:
    void setMoving(bool moving)
    {
        isMoving_ = moving;
        follow();
        // Needed besides the timer: a bar that has just got a value has no more frames coming, and
        // this repaint is what shows it.
        update();
    }

    /// Where it stands in a cycle of that length, from 0 to 1.
    static double phase(Duration cycle) { return double((Clock::ticks() % cycle).count()) / double(cycle.count()); }

private:
    void showEvent(QShowEvent*) override { follow(); }
    void hideEvent(QHideEvent*) override { frames_.stop(); }

    void follow()
    {
        // isVisible() is already true inside showEvent(), so the timer can start from there. A
        // widget set moving while hidden waits for that event.
        if (isMoving_ && isVisible())
            frames_.repeat(2 * Animation::frame, [this] { update(); });
        else
            frames_.stop();
    }

    // True from the start, as the spinner never calls setMoving().
    bool isMoving_ = true;
    Timer frames_;
};

class Spinner final : public Moving {
public:
    explicit Spinner(const SpinnerOptions& options) : options_(options) { setObjectName("spinner"); }

    bool isRigid() const override { return true; }

private:
    int measureWidth() const override { return options_.size; }
    int measureHeight(int) const override { return options_.size; }

    void paintEvent(QPaintEvent*) override
    {
        // The pen reaches half its width to either side of the arc, so the ring is smaller by one
        // stroke: 32 with a stroke of 3 gives 29, and the outer edge comes to 32 again.
        QRectF ring(0, 0, options_.size - options_.stroke, options_.size - options_.stroke);
        ring.moveCenter(QRectF(rect()).center());
        // The arc breathes between 120 and 260 degrees.
        const double sweep = 190 + 70 * std::sin(2 * std::numbers::pi * phase(1600ms));
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(options_.color, options_.stroke, Qt::SolidLine, Qt::RoundCap));
        // drawArc() counts in sixteenths of a degree, and negative angles run clockwise: a quarter
        // of the cycle gives -1440, which is 90 degrees.
        painter.drawArc(ring, qRound(-360 * 16 * phase(900ms)), qRound(sweep * 16));
    }

    SpinnerOptions options_;
};

class ProgressBar final : public Moving {
public:
    explicit ProgressBar(const ProgressBarOptions& options) : options_(options)
    {
        setObjectName("progressBar");
        options.value.bind(this, [this](std::optional<double> value) {
            value_ = value;
            setMoving(!value);
        });
    }

private:
    int measureWidth() const override { return 120; }
    int measureHeight(int) const override { return options_.height; }

    void paintEvent(QPaintEvent*) override
    {
        // Without a value a block of 40 percent travels from -0.4 to 1. It is out of sight at both
        // ends, so the jump back to the start does not show.
        const double start = value_ ? 0 : phase(1200ms) * 1.4 - 0.4;
        // NaN would pass through the clamp, so a value that is not finite is drawn as an empty
        // bar; 1.3 is drawn as full.
        const double length = !value_ ? 0.4 : std::isfinite(*value_) ? std::clamp(*value_, 0.0, 1.0) : 0;
        const QRectF filled(start * width(), 0, length * width(), height());
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(roundedPath(rect(), pill), options_.track);
        painter.fillPath(roundedPath(filled.intersected(rect()), pill), options_.color);
    }

    ProgressBarOptions options_;
    std::optional<double> value_;
};

} // namespace

QWidget* spinner(const SpinnerOptions& options)
{
    return new Spinner(options);
}

QWidget* progressBar(const ProgressBarOptions& options)
{
    return new ProgressBar(options);
}

} // namespace dg::ui
