/*
 * Shows the introduction one slide at a time, with step dots, a main button, and buttons to go
 * back, skip or register. COnBoarding holds the current index. Gestures and buttons ask it to
 * move, while the pager and the dots watch the index and animate by themselves, so a change from
 * any source looks the same. The replay flag turns the labels into closing ones and keeps
 * registration hidden.
 */
#include "feature/main/view/v_onboarding.h"

#include "core/widget/kit.h"
#include "feature/main/controller/c_onboarding.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace dg {

using namespace ui;

namespace {

QWidget* slide(const std::shared_ptr<COnBoarding>& c, int position);

/// The picture makes room for text this much larger, and no more: the slide's text grows no further.
constexpr double slideTextScaleLimit = 1.6;

/// Shows the current slide and slides to the next one, moves on a horizontal drag, and gives the pictures their
/// height.
class SlidePager final : public Container {
public:
    // shown_ is set from c_, which works because c_ is declared before it: members are initialised
    // in the order of their declaration.
    explicit SlidePager(std::shared_ptr<COnBoarding> c) : c_(std::move(c)), shown_(c_->index())
    {
        // The first slide is attached directly and not through moveTo(), so it is there without an
        // animation. After that, the comparison with shown_ keeps the watch from moving when the
        // index is the same.
        current_ = attach(this, slide(c_, shown_));
        watch(this, [this] {
            if (const int now = c_->index(); now != shown_)
                moveTo(now);
        });
        // A scale below 1 counts as 1 and one above 1.6 as 1.6. A new layout is needed because
        // arrange() works out the picture height from textScale_.
        watch(this, [this] {
            textScale_ = std::clamp(textScale(), 1.0, slideTextScaleLimit);
            relayout(this);
        });
    }

protected:
    int measureWidth() const override { return naturalWidth(current_); }
    int measureHeight(int width) const override { return heightFor(current_, width); }

    // The picture gets 52 percent of the height, divided by the text scale to the power 1.5, and
    // stays between 120 and 360. At a height of 600 that is 312 for scale 1 and 154 for scale 1.6.
    // A height of 800 would give 416 and is cut to 360.
    void arrange() override
    {
        // Larger text leaves less room for the picture.
        const int limit = std::clamp(int(0.52 * height() / std::pow(textScale_, 1.5)), 120, 360);
        // Done before the slides are placed, so that they are laid out with the new picture
        // height.
        for (QWidget* widget : widgetsIn(this))
            if (auto* scene = dynamic_cast<WOnboardingScene*>(widget))
                scene->setMaxHeight(limit);
        // The offset shrinks to 0 as moved_ goes to 1. Going forward at a width of 400 with moved_
        // at 0.25, the new slide is at 300 and the old one at -100. Going back, they are at -300
        // and 100, so the two stay edge to edge.
        const int shift = int((1 - moved_) * width() * direction_);
        place(current_, rect().translated(shift, 0));
        if (previous_)
            place(previous_, rect().translated(shift - direction_ * width(), 0));
    }

    void mousePressEvent(QMouseEvent* event) override { pressedAt_ = event->position().x(); }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Negative means a drag to the left, which goes forward. A movement of 48 or less either
        // way does nothing, so a click or a small slip does not turn the slide.
        const double distance = event->position().x() - pressedAt_;
        if (distance < -48)
            c_->goTo(c_->index() + 1);
        else if (distance > 48)
            c_->previous();
    }

private:
    // If the last move is still running, the slide on its way out is dropped and the current one
    // takes its place, so no more than two slides are held. The direction must be worked out
    // before shown_ is overwritten.
    void moveTo(int position)
    {
        discard(previous_);
        direction_ = position > shown_ ? 1 : -1;
        shown_ = position;
        previous_ = current_;
        current_ = attach(this, slide(c_, position));
        // The end of a move, with or without animation. previous_ is set to null before the old
        // slide is discarded, so the arrange() that follows does not place a widget that is gone.
        const auto settled = [this] {
            discard(std::exchange(previous_, nullptr));
            moved_ = 1;
            arrange();
        };
        if (reduceMotion())
            return settled();
        animation_.start(
            320ms,
            [this](double t) {
                moved_ = easeOut(t);
                arrange();
            },
            settled);
    }

    std::shared_ptr<COnBoarding> c_;
    int shown_;
    QWidget* current_ = nullptr;
    // Null except during a move; arrange() uses this to tell whether there is a second slide to
    // place.
    QWidget* previous_ = nullptr;
    int direction_ = 1;
    double moved_ = 1;
    double textScale_ = 1;
    double pressedAt_ = 0;
    // Declared last and therefore destroyed first, before the members that its callbacks use
    // through this.
    Animation animation_;
};

// The position must lie within the slide list, since at() throws otherwise. The scale limit is a
// named local, so it lasts until the whole slide has been made.
QWidget* slide(const std::shared_ptr<COnBoarding>& c, int position)
{
    const TextScaleLimit limit(slideTextScaleLimit);
    const OnboardingSlide& content = c->texts.slides.at(std::size_t(position));
    // The scene is told through a function whether its slide is the current one. During a move the
    // leaving slide gets false as soon as the index changes, although it is still visible.
    auto* scene = new WOnboardingScene(content.scene, [c, position] { return c->index() == position; }, 360);
    // A short window scrolls the slide rather than cutting off its text.
    return scrollView(
        {.padding = {24, 0}},
        box({.align = Qt::AlignVCenter},
            column({.align = Align::center},
                   {scene, space(24), text(content.title, {.size = 24, .weight = 800, .align = Qt::AlignHCenter}),
                    space(10), text(content.body, {.size = 16, .color = colors::muted, .align = Qt::AlignHCenter}),
                    space(8)})));
}

/// Wide and in the brand colour for the current slide; it changes over 220 ms.
class StepDot final : public Container {
public:
    // on_ reads current_ and share_ reads on_, so the order of the members matters. A dot starts
    // in its final look, without animating.
    explicit StepDot(Prop<bool> current) : current_(std::move(current)), on_(current_()), share_(on_ ? 1 : 0)
    {
        watch(this, [this] {
            if (const bool now = current_(); now != on_) {
                on_ = now;
                change();
            }
        });
    }

    // The dots take no keyboard focus. The row made in dots() carries the step as its accessible
    // name instead.
    std::vector<QWidget*> inFocusOrder() const override { return {}; }

protected:
    // The dot grows from 8 to 26, with 8 more as the gap around it. At a share of 0.5 the dot is
    // 17 wide and the widget 25, which leaves 4 on either side when it is painted in the middle.
    int measureWidth() const override { return int(std::ceil(8 + 18 * share_)) + 8; }
    int measureHeight(int) const override { return 8; }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double width = 8 + 18 * share_;
        const auto mix = [this](int from, int to) { return int(from + (to - from) * share_); };
        const QColor off = colors::lineStrong;
        const QColor on = colors::primary;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(mix(off.red(), on.red()), mix(off.green(), on.green()), mix(off.blue(), on.blue())));
        painter.drawRoundedRect(QRectF((this->width() - width) / 2, 0, width, 8), 4, 4);
    }

private:
    void change()
    {
        // Starts from the share of this moment and not from 0 or 1. A dot that is switched off at
        // 0.4 shrinks from 0.4 without a jump. Each step needs a new layout for the width and a
        // repaint for the colour.
        const double from = share_;
        const double to = on_ ? 1 : 0;
        const auto show = [this](double share) {
            share_ = share;
            relayout(this);
            update();
        };
        if (reduceMotion())
            return show(to);
        animation_.start(220ms, [show, from, to](double t) { show(from + (to - from) * t); });
    }

    Prop<bool> current_;
    bool on_;
    double share_;
    Animation animation_;
};

QWidget* dots(const std::shared_ptr<COnBoarding>& c)
{
    Children all;
    for (int position = 0; position < int(c->texts.slides.size()); ++position)
        all.push_back(new StepDot([c, position] { return c->index() == position; }));
    auto* dotRow = row({.justify = Justify::center}, all);
    // The index counts from 0 and the spoken step from 1, hence the added 1. The watch renews the
    // name when the index changes.
    watch(dotRow,
          [c, dotRow] { dotRow->setAccessibleName(c->texts.stepLabel(c->index() + 1, int(c->texts.slides.size()))); });
    return dotRow;
}

QWidget* topRow(const std::shared_ptr<COnBoarding>& c)
{
    // A replay can be closed from any slide. On a first run the button goes away on the last
    // slide, where the main button carries the start label.
    const auto showsSkip = [c] { return c->replay || !c->isLast(); };
    // The fixed height keeps the slides below from shifting when the buttons in this row come and
    // go.
    return box({.height = 56},
               row({}, {when([c] { return !c->isFirst(); },
                             [c] {
                                 return iconButton({.id = "onboarding-back",
                                                    .icon = icons::arrowBack,
                                                    .toolTip = c->texts.backLabel,
                                                    .onTap = [c] { c->previous(); },
                                                    .color = colors::ink});
                             }),
                        spacer(), when(showsSkip, [c] {
                            return box({.minWidth = 72, .minHeight = 48},
                                       textButton({.id = "onboarding-skip",
                                                   .label = c->replay ? c->texts.closeLabel : c->texts.skipLabel,
                                                   .onTap = [c] { spawn(c->skip()); },
                                                   .height = 48}));
                        })}));
}

} // namespace

QWidget* VOnBoarding::build()
{
    const auto c = putOnce<COnBoarding>();
    const auto mainLabel = [c] {
        if (!c->isLast())
            return c->texts.nextLabel;
        return c->replay ? c->texts.closeLabel : c->texts.startLabel;
    };
    const auto showsRegister = [c] { return !c->replay && c->isLast(); };
    // A function and not a widget, because the narrow and the wide layout build their own copy.
    // The controller stays outside it, so a new pager starts at the index reached so far.
    const auto content = [=] {
        auto* pager = new SlidePager(c);
        // The register button keeps its place and is faded out, not removed, so the dots and the
        // main button do not move on the last slide. It is disabled by the same condition, as a
        // button that is merely transparent could still be pressed.
        return column({.padding = {8, 0, 8, 16}},
                      {topRow(c), expanded(pager), space(12), dots(c), space(20),
                       padded({16, 0}, WButton({.id = "onboarding-next",
                                                .label = mainLabel,
                                                .onTap = [c] { c->changePage(); },
                                                .height = 52})),
                       space(4),
                       faded([showsRegister] { return showsRegister() ? 1.0 : 0.0; },
                             aligned(Qt::AlignHCenter, textButton({.id = "onboarding-register",
                                                                   .label = c->texts.registerLabel,
                                                                   .onTap = [c] { spawn(c->registerAccount()); },
                                                                   .enabled = showsRegister})))});
    };
    return page({.background = colors::white}, responsive(content, [content] { return maxWidth(560, content()); }));
}

} // namespace dg
