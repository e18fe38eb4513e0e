#include "ui/accessibility.h"

#include "base/observable.h"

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
    scalesText() = scale > 0 ? scale : 1.0;
}

} // namespace dg::ui
