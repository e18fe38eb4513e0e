/*
 * Builds small pages in an 800 by 600 window and checks the pixels, texts and focus that come out.
 * A test shows a tree, changes an observable, the window's width or the text scale, settles, and
 * reads the places again. The expected numbers follow QRect, whose right and bottom name the last
 * pixel inside, so a neighbour without a gap starts at bottom plus 1. Tests whose page refers to
 * local observables close the window before those locals go.
 */
#include "ui/window_test.h"

namespace dg::test {

using LayoutTest = WindowTest;

TEST_F(LayoutTest, ALongNameGivesWayAndTheAmountStaysWhole)
{
    const QString name = QString("Kopi susu gula aren ").repeated(20);
    show([&] {
        return column({},
                      {row({.gap = 8}, {named("name", text(name, {.maxLines = 1})), spacer(), text("Rp 1.250.000")}),
                       named("wrapped", text(name)), named("markup", text("<b>A &amp; B</b>"))});
    });

    // The amount ends on the last pixel of the 800 wide window, so the long name alone gives up
    // the missing width.
    EXPECT_EQ(placeOf("Rp 1.250.000").right(), 799);
    EXPECT_EQ(placeOf("Rp 1.250.000").width(), naturalWidth(control("Rp 1.250.000")));
    EXPECT_LT(placeOf("name").right(), placeOf("Rp 1.250.000").left());
    const int wideHeight = placeOf("wrapped").height();
    resize(400);
    EXPECT_GT(placeOf("wrapped").height(), wideHeight);
    EXPECT_EQ(placeOf("markup").top(), placeOf("wrapped").bottom() + 1);
}

TEST_F(LayoutTest, WhatIsNotShownTakesNoGap)
{
    Observable<bool> shown;
    show([&] { return column({.gap = 10}, {text("a"), when(shown, [] { return text("b"); }), text(""), text("c")}); });

    // One gap of 10 after the inclusive bottom makes 11; gaps around the hidden part and the empty
    // text would make it 31.
    EXPECT_EQ(placeOf("c").top(), placeOf("a").bottom() + 11);
    shown = true;
    settle();
    EXPECT_EQ(placeOf("c").top(), placeOf("b").bottom() + 11);
    close();
}

TEST_F(LayoutTest, TextGrowsWithTheUsersTextSizeWithinThePartsLimit)
{
    Observable<bool> later;
    TextController typed;
    show([&] {
        // Called on the spot, so that the limit lives only while this part is built and does not
        // touch its two neighbours.
        auto* limited = [&] {
            const TextScaleLimit limit(1.2);
            return when(later, [] { return text("Later"); }, [] { return text("Sooner"); });
        }();
        return column({}, {text("Free"), limited, textField(typed, {.id = "typed"})});
    });
    const int usual = placeOf("Free").height();
    const int letters = control("typed")->font().pixelSize();

    setTextScale(1.5);
    settle();
    // The free text follows the full 1.5 and comes to 29.4, rounded to 29; the limit of 1.2 holds
    // the other at 23.8, rounded to 24.
    EXPECT_EQ(placeOf("Free").height(), qRound(21 * 1.4));
    EXPECT_EQ(placeOf("Sooner").height(), qRound(17 * 1.4));
    EXPECT_EQ(control("typed")->font().pixelSize(), qRound(letters * 1.5));
    // What is built anew keeps the limit of the place it stands in.
    later = true;
    settle();
    EXPECT_EQ(placeOf("Later").height(), qRound(17 * 1.4));

    setTextScale(1);
    settle();
    EXPECT_EQ(placeOf("Later").height(), usual);
    EXPECT_EQ(control("typed")->font().pixelSize(), letters);
    close();
}

TEST_F(LayoutTest, GridCellsAndTheWidthLimitAreExact)
{
    show([] { return WMaxWidth(300, WGrid(2, 12, {named("left", space(20)), named("right", space(20))})); });

    // The grid is centred, (800 - 300) / 2 = 250, and each cell gets (300 - 12) / 2 = 144. The
    // second starts at 250 + 144 + 12 = 406.
    EXPECT_EQ(placeOf("left"), QRect(250, 0, 144, 20));
    EXPECT_EQ(placeOf("right"), QRect(406, 0, 144, 20));
}

TEST_F(LayoutTest, AGridOfWholeChildrenGivesUpColumnsInEvenLines)
{
    show([] {
        Children tiles;
        for (const QString& name : {"a", "b", "c", "d"})
            tiles.push_back(named(name, box({.width = 150, .height = 20})));
        return column({}, {grid({.columns = 4, .gap = 10, .whole = true}, tiles),
                           maxWidth(300, grid({.columns = 2, .gap = 8, .whole = true},
                                              {text("Tukar Poin · 0"), text("Pakai Voucher")}))});
    });

    // Four columns need 4 * 150 + 3 * 10 = 630 and fit. The 770 left beside the gaps give 192.5
    // each, and the last cell runs from 607 to the edge.
    EXPECT_EQ(placeOf("d"), QRect(607, 0, 193, 20));
    EXPECT_EQ(placeOf("Pakai Voucher").top(), placeOf("Tukar Poin · 0").top());
    // Three would leave a child alone on the second line.
    resize(500);
    // Four columns need 630 and three need 470, so three would fit, yet two are taken: (500 - 10)
    // / 2 = 245 each, with the second line at 20 + 10.
    EXPECT_EQ(placeOf("c"), QRect(0, 30, 245, 20));
    EXPECT_EQ(placeOf("d"), QRect(255, 30, 245, 20));
    resize(250);
    // Two columns need 310, so one remains, and d stands below three tiles with their gaps: 3 * 30
    // = 90.
    EXPECT_EQ(placeOf("d"), QRect(0, 90, 250, 20));

    resize(800);
    setTextScale(3);
    settle();
    // A cell is (300 - 8) / 2 = 146 wide; at three times the size the labels no longer fit whole,
    // so they stand one below the other.
    EXPECT_GT(placeOf("Pakai Voucher").top(), placeOf("Tukar Poin · 0").bottom());
    setTextScale(1);
    settle();
    EXPECT_EQ(placeOf("Pakai Voucher").top(), placeOf("Tukar Poin · 0").top());
    close();
}

TEST_F(LayoutTest, APartThatIsRebuiltNeverReadsWhatIsGone)
{
    Observable<std::optional<QString>> detail{"first"};
    show([&] {
        // value() throws on an empty optional, so the condition has to remove the text before the
        // text reads the detail again.
        return when([&] { return detail->has_value(); }, [&] { return text([&] { return detail->value(); }); });
    });

    detail = "second";
    settle();
    EXPECT_TRUE(shows("second"));
    detail = std::nullopt;
    settle();
    EXPECT_TRUE(texts().isEmpty());
    close();
}

TEST_F(LayoutTest, AnExpandedWidgetOutsideARowOrAColumnBreaksTheContract)
{
    // The child that re-runs the test must not inherit the sandbox's threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::vector<std::pair<const char*, Builder>> misplaced = {
        {"padded", [] { return column({}, {padded(8, expanded(text("a")))}); }},
        {"keyed", [] { return column({}, {keyed([] { return 1; }, [](int) { return spacer(); })}); }},
        {"in a stack", [] { return stack({expanded(text("a"))}); }},
        {"once wrapped",
         [] {
             QWidget* inner = text("a");
             QWidget* outer = padded(8, inner);
             // Expanding comes after wrapping here: the inner widget is no longer the outermost
             // one, although the outer one is a proper item of the column.
             expanded(inner);
             return column({}, {outer});
         }},
    };
    // A debug build runs each case in a child process and expects it to die with this message; a
    // release build merely runs the statement, so there show() has to return.
    for (const auto& [where, build] : misplaced)
        EXPECT_DEBUG_DEATH(show(build), "outermost wrapper of an item of a row or a column") << where;
}

TEST_F(LayoutTest, AKeyedChildKeepsItsFocusWhileOthersComeAndGo)
{
    Observable<QStringList> keys{{"a", "b"}};
    show([&] {
        return keyedColumn({}, keys, [](const QString& key) { return textButton({.label = key, .onTap = [] {}}); });
    });
    // Going backwards from the start lands on the last button, b, which is the key that survives
    // the change below.
    press(Qt::Key_Backtab);

    keys = QStringList{"c", "b"};
    settle();
    EXPECT_EQ(texts(), (QStringList{"c", "b"}));
    EXPECT_EQ(focused(), "b");
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), "c");
    close();
}

/// The columns that hold ink, and the columns where the two pictures differ.
struct Ink {
    // Both ends are inclusive, and -1 means that no column was marked.
    int left = -1;
    int right = -1;
};

Ink inkOf(const QImage& image, const std::function<bool(int x, int y)>& marked)
{
    Ink ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (marked(x, y)) {
                // The left end needs the check because -1 would win every min; the right end does
                // not, as any column beats -1 in max.
                ink.left = ink.left < 0 ? x : std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
            }
    return ink;
}

TEST_F(LayoutTest, AStruckTextIsStruckWhereverItStands)
{
    const QString amount = "Rp 1.849.705";
    const std::array aligns{Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    show([&] {
        Children texts;
        for (const Qt::AlignmentFlag align : aligns) {
            texts.push_back(text(amount, {.align = align, .strikeOut = true}));
            texts.push_back(text(amount, {.align = align}));
        }
        // Away from the window's corner, as a total in a tile is.
        return row({.align = Align::start}, {space(200), expanded(column({.padding = {30, 0}}, texts))});
    });

    const QImage window = this->window().grab().toImage();
    // Struck and plain texts alternate under one name, so alignment i has its struck text at 2 * i
    // and the plain one right after. Places are window coordinates and cut the grab directly while
    // a logical pixel is one image pixel.
    const auto picture = [&](int index) { return window.copy(placeOf(amount, index)); };
    for (int i = 0; i < int(aligns.size()); ++i) {
        SCOPED_TRACE(i);
        const QImage struck = picture(2 * i);
        const QImage plain = picture(2 * i + 1);
        // The corner pixel stands for the background, which holds only while no letter reaches it.
        const QRgb paper = plain.pixel(0, 0);
        const Ink letters = inkOf(plain, [&](int x, int y) { return plain.pixel(x, y) != paper; });
        // Both pictures have the same letters in the same place, so what differs is the line.
        const Ink line = inkOf(struck, [&](int x, int y) { return struck.pixel(x, y) != plain.pixel(x, y); });
        // Without ink both ends would be -1, and the comparisons below would say nothing about the
        // text.
        ASSERT_GE(letters.left, 0);
        EXPECT_LE(line.left, letters.left + 1);
        EXPECT_GE(line.right, letters.right - 1);
        // With letters from 30 to 120 the line has to start by 31, end no earlier than 119 and
        // span at most 94, so a line across the whole column fails.
        EXPECT_LE(line.right - line.left, letters.right - letters.left + 4);
    }
}

} // namespace dg::test
