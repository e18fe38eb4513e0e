#include "engine/window_fit.h"

#include <gtest/gtest.h>

namespace dg::test {

TEST(WindowFit, TheFirstWindowKeepsItsPlaceWhereItFitsAndIsNeverLargerThanTheScreen)
{
    struct Case {
        WindowBox wanted;
        WindowBox workArea;
        WindowBox placed;
    };
    const WindowBox usual{60, 40, 1280, 820};
    const Case cases[] = {
        {usual, {0, 0, 1920, 1040}, usual},
        // 1366 by 768 less its taskbar: the bottom buttons stay on screen.
        {usual, {0, 0, 1366, 728}, {60, 0, 1280, 728}},
        {usual, {0, 0, 1280, 984}, {0, 40, 1280, 820}},
        {usual, {0, 0, 1024, 728}, {0, 0, 1024, 728}},
        // A taskbar at the top, and a second monitor to the left of the first.
        {usual, {0, 48, 1366, 720}, {60, 48, 1280, 720}},
        {{-1300, 40, 1280, 820}, {-1366, 0, 1366, 728}, {-1300, 0, 1280, 728}},
        // At 150 %, in the screen's own pixels.
        {{90, 60, 1920, 1230}, {0, 0, 1920, 1040}, {0, 0, 1920, 1040}},
        {usual, {0, 0, 0, 0}, usual},
    };
    for (const Case& fit : cases) {
        const WindowBox placed = fitIntoWorkArea(fit.wanted, fit.workArea);
        EXPECT_EQ(placed, fit.placed) << placed.left << ' ' << placed.top << ' ' << placed.width << 'x'
                                      << placed.height;
    }
}

} // namespace dg::test
