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

    EXPECT_EQ(placeOf("c").top(), placeOf("a").bottom() + 11);
    shown = true;
    settle();
    EXPECT_EQ(placeOf("c").top(), placeOf("b").bottom() + 11);
    close();
}

TEST_F(LayoutTest, GridCellsAndTheWidthLimitAreExact)
{
    show([] { return WMaxWidth(300, WGrid(2, 12, {named("left", space(20)), named("right", space(20))})); });

    EXPECT_EQ(placeOf("left"), QRect(250, 0, 144, 20));
    EXPECT_EQ(placeOf("right"), QRect(406, 0, 144, 20));
}

TEST_F(LayoutTest, APartThatIsRebuiltNeverReadsWhatIsGone)
{
    Observable<std::optional<QString>> detail{"first"};
    show([&] {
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

TEST_F(LayoutTest, AKeyedChildKeepsItsFocusWhileOthersComeAndGo)
{
    Observable<QStringList> keys{{"a", "b"}};
    show([&] {
        return keyedColumn({}, keys, [](const QString& key) { return textButton({.label = key, .onTap = [] {}}); });
    });
    press(Qt::Key_Backtab);

    keys = QStringList{"c", "b"};
    settle();
    EXPECT_EQ(texts(), (QStringList{"c", "b"}));
    EXPECT_EQ(focused(), "b");
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), "c");
    close();
}

} // namespace dg::test
