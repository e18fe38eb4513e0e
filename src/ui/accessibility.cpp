#include "ui/accessibility.h"

#include "base/observable.h"

#include <algorithm>
#include <limits>

namespace dg::ui {
namespace {

Observable<bool>& reducesMotion()
{
    static Observable<bool> value;
    return value;
}

Observable<double>& scalesText()
{
    static Observable<double> value{1.0};
    return value;
}

// The same, for reads that must not make a watcher follow it: a text made inside a builder would rebuild all of it.
double shownScale = 1.0;
double limitInForce = std::numeric_limits<double>::max();

} // namespace

bool reduceMotion()
{
    return reducesMotion()();
}

void setReduceMotion(bool reduce)
{
    reducesMotion() = reduce;
}

double textScale()
{
    return scalesText()();
}

void setTextScale(double scale)
{
    // A setting that the system could not give is no reason to draw nothing.
    shownScale = scale > 0 ? scale : 1.0;
    scalesText() = shownScale;
}

const Notifier& textScaleChanges()
{
    return scalesText();
}

TextScaleLimit::TextScaleLimit(double limit) : outer_(std::exchange(limitInForce, std::min(limitInForce, limit))) {}

TextScaleLimit::~TextScaleLimit()
{
    limitInForce = outer_;
}

double TextScaleLimit::current()
{
    return limitInForce;
}

double textScaleUnder(double limit)
{
    return std::min(shownScale, limit);
}

} // namespace dg::ui
