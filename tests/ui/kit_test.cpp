/*
 * Checks the larger ready-made widgets: pickers, buttons, snack bars, the offline banner and the
 * line pattern. Most tests show a page and act on it through the window fixture, whose clock
 * stands in March 2026, so dates and the snack bar's end are exact. The banner's test needs no
 * window, as it only compares the text worked out from a state. The pattern's test paints into
 * images and compares pixels.
 */
#include "core/widget/w_offline_banner.h"
#include "ui/window_test.h"

#include <QPainter>

namespace dg::test {

using KitTest = WindowTest;

TEST_F(KitTest, TheSearchPickerWaitsForAPauseAndDropsLateAnswers)
{
    show([] { return text("page"); });
    // Keeps each query with its open answer, so that the test decides when and in which order the
    // answers arrive.
    std::vector<std::pair<QString, Completer<std::vector<QString>>>> loads;
    const auto picked = showSearchPicker<QString>(
        {.title = "Pilih Kota",
         .load =
             [&](QString query) { return loads.emplace_back(query, Completer<std::vector<QString>>()).second.task(); },
         .label = [](const QString& city) { return city; }});
    type(" ban ");
    // Five typed characters lead to a single new load, for the query without its spaces; the load
    // before it belongs to an earlier query.
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[1].first, "ban");

    loads[1].second.fail(std::make_exception_ptr(ConnectionFailure()));
    settle();
    // Trying again starts the third load, with index 2.
    click("Coba lagi");
    loads[2].second.complete({"Bandung"});
    // The oldest load answers last. Were it not dropped, "Aceh" would replace the list and the
    // click on "Bandung" would find nothing.
    loads[0].second.complete({"Aceh"});
    settle();
    click("Bandung");
    EXPECT_EQ(await(picked), "Bandung");
}

TEST_F(KitTest, ADateRangeIsPickedAcrossMonthsAndWithinItsLimits)
{
    Observable<DateRange> range{monthRange(Clock::today())};
    show([&] { return column({}, {WDateRangeButton(range, [&](DateRange picked) { range = picked; })}); });

    // The first round picks the 25th and cancels. The second picks the 28th as the start and moves
    // on a year, but confirms nothing yet.
    for (const char* name : {"dateRange", "25", "Batal", "dateRange", "28", "Tahun berikutnya"})
        click(name);
    EXPECT_EQ(range(), monthRange(Clock::today()));
    // 1 January 2027 is the last day on offer, so the day after it is disabled.
    EXPECT_FALSE(isEnabled("2027-01-02"));
    click("2027-01-01");
    click("Pilih");
    // The start was chosen in March 2026 and must be kept while the calendar shows another month.
    EXPECT_EQ(textOf("dateRange"), "28 Mar 2026 - 01 Jan 2027");
    close();
}

TEST_F(KitTest, AShortcutKeepsToOneLineAndTheDateRangeIsAnOutlinedButton)
{
    Observable<DateRange> range{monthRange(Clock::today())};
    show([&] {
        return column({.gap = 12},
                      {row({}, {box({.width = 72}, WShortcut(icons::apps, "Penjualan per Kategori", [] {})),
                                box({.width = 72}, WShortcut(icons::apps, "Kas", [] {}))}),
                       WDateRangeButton(range, [](DateRange) {})});
    });
    // At a width of 72 the long label would need a second line; equal heights show that it does
    // not take one.
    EXPECT_EQ(control("Penjualan per Kategori")->height(), control("Kas")->height());

    // Its border is the brand colour's, at the round end too.
    const QImage button = control("dateRange")->grab().toImage();
    // Looks for the lowest red value in the first three columns at half height, where a round end
    // reaches furthest out. A white edge would stay at 255, while the border's colour brings it
    // below 180.
    int reddest = 255;
    for (int x = 0; x < 3; ++x)
        reddest = std::min(reddest, button.pixelColor(x, button.height() / 2).red());
    EXPECT_LT(reddest, 180);
}

TEST_F(KitTest, ASnackBarReplacesTheOneBeforeAndGoesByItself)
{
    // Shown before there is a window, this must neither fail nor turn up later.
    WSnackBar::show("no window yet");
    show([] { return text("page"); });
    for (const char* message : {"one", "two", ""})
        WSnackBar::show(message);
    // The empty message came last, yet it must not push "two" away.
    EXPECT_EQ(snackBar(), "two");
    advance(5s);
    EXPECT_EQ(snackBar(), "");
}

TEST_F(KitTest, ASnackBarStandsClearOfTheFloatingButton)
{
    show([] { return ui::page({.title = "Daftar", .fab = fab({.toolTip = "Tambah", .onTap = [] {}})}, text("isi")); });
    // One narrow window, where message and button compete for the same space, and one wide window,
    // where they lie side by side.
    for (const int width : {400, 1280}) {
        resize(width, 600);
        WSnackBar::show("Tersimpan");
        settle();
        const auto all = window().findChildren<QWidget*>();
        const auto message = std::find_if(all.begin(), all.end(), [](const QWidget* widget) {
            return widget->accessibleDescription() == "Tersimpan";
        });
        // Ends the test here, as the iterator is dereferenced next.
        ASSERT_NE(message, all.end());
        // The widget's position is relative to its parent, so it is mapped to the window before it
        // is compared with the button's place.
        const QRect place((*message)->mapTo(&window(), QPoint()), (*message)->size());
        EXPECT_FALSE(place.intersects(placeOf("Tambah"))) << width;
        // Where they cannot meet, the message keeps to the bottom.
        EXPECT_EQ(place.bottom() > placeOf("Tambah").top(), width == 1280) << width;
    }
}

TEST(OfflineBanner, SaysWhatMatters)
{
    using Text = OfflineBannerText;
    const QDateTime time({2026, 10, 1}, {9, 0});
    // While online, a missing catalog alone gives no banner and the catalog's time is left out.
    // Running synchronisation then hides even an expired catalog, but offline the expiry wins over
    // it. The last number is 0 for syncing or stale data, 1 for failures, warnings or an
    // unreachable server, and 2 where offline sales are blocked.
    const std::vector<std::pair<Text::State, std::optional<Text>>> cases{
        {{.age = CacheAge::none}, std::nullopt},
        {{.pending = 3, .failed = 1, .catalogTime = time},
         Text{"Online", "3 transaksi menunggu sinkron. 1 gagal sinkron.", 1}},
        {{.warnings = 2}, Text{"Sinkron selesai", "2 peringatan sinkron.", 1}},
        {{.age = CacheAge::stale}, Text{"Sinkron selesai", "Data offline lebih dari 24 jam.", 0}},
        {{.pending = 5, .age = CacheAge::expired, .syncing = true}, Text{"Menyinkronkan 5 transaksi…", "", 0}},
        {{.status = ServerStatus::serverUnreachable, .age = CacheAge::none},
         Text{"Server tidak bisa dijangkau, dicoba lagi otomatis", "Katalog offline belum ada.", 1}},
        {{.status = ServerStatus::offline, .age = CacheAge::expired, .catalogTime = time, .syncing = true},
         Text{"Offline: tidak ada internet",
              "Harga & stok per 01/10 09:00. Data offline lebih dari 72 jam: penjualan offline diblokir.", 2}},
    };
    for (const auto& [state, expected] : cases)
        EXPECT_EQ(Text::of(state), expected) << expected.value_or(Text()).detail.toStdString();
}

TEST_F(KitTest, TheBrandLinesLieWhereThePainterWouldDrawThem)
{
    // Opaque, so that a line out of place shows at full strength.
    const WLinePattern pattern{.color = Qt::white};
    const QSizeF size(300, 200);
    for (const double ratio : {1.0, 1.5, 2.0}) {
        const auto drawn = [&](const std::function<void(QPainter&)>& paint) {
            QImage image((size * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
            // Set before painting starts, so both drawings use the same logical units: at 1.5 the
            // image has 450 by 300 pixels but is still painted as 300 by 200.
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::black);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            paint(painter);
            return image;
        };
        const QImage ours = drawn([&](QPainter& painter) { pattern.paint(painter, size); });
        const QImage painters = drawn([&](QPainter& painter) {
            painter.setPen(QPen(pattern.color, 1));
            // Each line leans left by 0.6 of the height, here 120. The starts run on past the
            // right edge because a line from x = 400 ends at 280, within the picture.
            for (double x = 0.45 * size.width(); x < size.width() + size.height(); x += pattern.gap)
                painter.drawLine(QLineF(x, 0, x - 0.6 * size.height(), size.height()));
        });
        // The first and last rows are left out, where the painter squares off the lines' ends.
        for (int y = 1; y + 1 < ours.height(); ++y) {
            int worst = 0;
            double inkOurs = 0;
            double inkPainters = 0;
            for (int x = 0; x < ours.width(); ++x) {
                worst = std::max(worst, std::abs(qGray(ours.pixel(x, y)) - qGray(painters.pixel(x, y))));
                // On black, the sum of the greys is the light in a row. It shows whether lines
                // have the right width and strength even where they are shifted a little, which
                // the worst single pixel cannot tell.
                inkOurs += qGray(ours.pixel(x, y));
                inkPainters += qGray(painters.pixel(x, y));
            }
            EXPECT_NEAR(inkOurs, inkPainters, 0.1 * inkPainters) << ratio << " row " << y;
            // A line of one pixel the painter places by a rule of its own, up to a pixel apart.
            if (ratio > 1)
                EXPECT_LT(worst, 32) << ratio << " row " << y;
        }
    }
}

} // namespace dg::test
