#pragma once

namespace dg {
class Notifier;
}

namespace dg::ui {

// What the user asked of the system, as the platform last said. Read inside a watch, each is followed.

/// Still pictures instead of animations. Read where an animation starts.
bool reduceMotion();
void setReduceMotion(bool reduce);

/// How much larger than usual the user wants text: 1 is the usual size.
double textScale();
void setTextScale(double scale);
/// Tells of each change of `textScale`, for what follows it by itself rather than in a watch.
const Notifier& textScaleChanges();

/// While it lives, the texts that are made grow with the user's text size by no more than `limit` times: for a part
/// whose room was reckoned for that much. Parts built anew later, inside one made meanwhile, keep the limit.
class TextScaleLimit {
public:
    explicit TextScaleLimit(double limit);
    TextScaleLimit(const TextScaleLimit&) = delete;
    TextScaleLimit& operator=(const TextScaleLimit&) = delete;
    ~TextScaleLimit();

    /// The limit in force; a very large number outside of any.
    static double current();

private:
    double outer_;
};

/// How much larger the text that is made under `limit` is drawn now. Not followed.
double textScaleUnder(double limit);

} // namespace dg::ui
