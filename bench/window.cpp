/*
 * Measures the application as its user meets it: starting, opening pages, scrolling, standing idle
 * and blinking a caret. The start benchmarks launch other processes and compare medians of the
 * times that these report. The others build a `Window`, a test fixture already inside a shop, and
 * mostly move its clock by hand, so that long waits cost little real time. Application-wide event
 * filters gather the paint events while a benchmark lets time pass.
 */
#include "app/routes/base_route.h"
#include "bench/start/timed_start.h"
#include "bench/support/bench.h"
#include "feature/customer/controller/c_customer_list.h"
#include "feature/shared/c_main.h"
#include "repository/r_pos/r_pos.h"
#include "support/app_test.h"
#include "ui/layer.h"
#include "ui/scroll.h"

#include <QApplication>
#include <QLineEdit>
#include <QPaintEvent>
#include <QProcess>

namespace dg::bench {
namespace {

class Window final : public test::AppTest {
public:
    Window() { startInShop(); }

    using AppTest::advance;
    using AppTest::clock;
    using AppTest::open;
    using AppTest::service;
    using AppTest::window;

    /// Lays out and paints what has changed.
    static void drawFrame() { QCoreApplication::sendPostedEvents(); }

private:
    // A GoogleTest fixture cannot be created while this is pure. The benchmarks use the fixture as
    // a plain object and do not call it.
    void TestBody() override {}
};

class PaintCounter final : public QObject {
public:
    // A filter on the application sees the events of every widget, and Qt drops it when the
    // counter is destroyed. So the count covers just the counter's own scope.
    PaintCounter() { qApp->installEventFilter(this); }

    int paints = 0;

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

/// Away from the user's files and keyring.
QProcessEnvironment awayFromTheUser(const QTemporaryDir& home)
{
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", home.path());
    // A socket path inside the temporary folder, where nothing is set to listen, so that the
    // program does not find the user's session bus and the keyring behind it.
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home.filePath("no-bus"));
    return environment;
}

/// What is repainted, in window coordinates, and where the caret of the focused field stands meanwhile.
class RepaintWatch final : public QObject {
public:
    RepaintWatch() { qApp->installEventFilter(this); }

    QRegion painted;
    QRegion carets;

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::Paint || !widget)
            return false;
        // A paint event's region is in its widget's own coordinates. Moved to the window's,
        // regions of different widgets can be joined and compared with the caret.
        painted += static_cast<QPaintEvent*>(event)->region().translated(widget->mapTo(widget->window(), QPoint()));
        // Asked again at each paint, so a caret that moves leaves all the places where it stood at
        // a paint. Without a focused line edit nothing is excused.
        if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
            // The caret's own rectangle, and the pixel of anti-aliasing around it.
            const QRect caret = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().adjusted(-1, -1, 1, 1);
            carets += caret.translated(field->mapTo(field->window(), QPoint()));
        }
        return false;
    }
};

} // namespace

DG_BENCH(windowStart)
{
    const QTemporaryDir home;
    Samples empty;
    Samples program;
    // The two programs take turns, so that a busy spell of the machine slows both. Of 21 runs the
    // median is the eleventh.
    for (int run = 0; run < 21; ++run) {
        empty.add(timeToFrameReached("bench-empty-window", {}, awayFromTheUser(home)));
        program.add(timeToFrameReached("bench-first-frame", {}, awayFromTheUser(home)));
    }
    // The limit scales with the machine: an empty window at 80 ms allows 160.
    report("start to first frame (twice an empty Qt window)", program.median(), 2 * empty.median());
}

DG_BENCH(windowPages)
{
    Window app;
    double slowest = 0;
    QString slowestPage;
    for (const RouteEntry& route : BaseRoute::route()) {
        if (route.name == "/splash_screen" || route.name == "/main/main")
            continue;
        // One sample for each page, so the median below is simply that time.
        Samples opening;
        opening.take([&] {
            spawn(Navigator::push(route.name));
            // To the end of the slide, so that all of the page is painted.
            app.clock.advance(160ms);
            Window::drawFrame();
        });
        if (opening.median() > slowest)
            std::tie(slowest, slowestPage) = std::pair(opening.median(), route.name);
        // Work that the page left behind must end before it closes, and the closing before the
        // next page opens, or the next sample would include it.
        app.settle();
        Navigator::routes().front()->closeAbove();
        app.settle();
    }
    report("opening a page, the slowest (" + slowestPage + ")", slowest, 50);
}

DG_BENCH(windowScrolling)
{
    Window app;
    auto& customers = app.service.shop().stores.front().customers;
    // Added before the list opens, so that its loading finds all of them.
    while (customers.size() < 2000)
        customers.push_back({.id = app.service.shop().newId("customer"),
                             .name = QString("Pelanggan %1").arg(customers.size()),
                             .phone = "6281200004321"});
    app.open("/customer/list");
    // Loads page after page before the timing starts, so that no frame includes a fetch.
    for (const auto list = findController<CCustomerList>(); list->hasMore();)
        finish(list->loadMore());
    app.settle();

    ui::ScrollView* view = ui::descendants<ui::ScrollView>(Navigator::topLayer()).back();
    Samples frames;
    while (view->offset() < view->maxOffset()) {
        frames.take([view] {
            // Qt holds deferred deletions back from a plain `sendPostedEvents` outside an event
            // loop. Sent by their type, they are part of the frame that caused them and do not
            // pile up.
            view->scrollTo(view->offset() + 80);
            Window::drawFrame();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
    }
    report("scrolling 2,000 loaded rows, a frame, 99th percentile", frames.percentile(99), 16);
}

DG_BENCH(windowIdle)
{
    Window app;
    int paints = 0;
    for (int tab = 0; tab < 5; ++tab) {
        find<CMain>()->tabIndex = tab;
        // Ten seconds for what the change of tab sets off; the counter is made only after them.
        app.advance(5s);
        app.advance(5s);
        const PaintCounter counter;
        for (int second = 0; second < 130; ++second)
            app.advance(1s);
        paints += counter.paints;
    }
    // The sum over five tabs, against a limit of 0: a single repaint is a miss.
    report("repaints of the idle shell, 130 seconds on each tab", paints, 0, "");
}

DG_BENCH(windowCaret)
{
    Window app;
    // So that the cashier shows its desk, with the search field focused.
    finish(find<RPos>()->openShift("100000"));
    finish(find<CMain>()->loadShift());
    std::int64_t beyond = 0;
    // A full blink lasts a second, so the 3 seconds on each tab hold about three.
    QApplication::setCursorFlashTime(1000);
    for (int tab = 0; tab < 5; ++tab) {
        find<CMain>()->tabIndex = tab;
        app.settle();
        app.advance(10s);
        const RepaintWatch watch;
        // On the real clock, which the caret keeps.
        QElapsedTimer idle;
        idle.start();
        while (idle.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        // The rectangles of a region do not overlap, so each pixel counts once a tab, however
        // often it was painted. A field of 100 by 20 repainted whole around a caret of 3 by 18
        // adds 2000 - 54 = 1946.
        for (const QRect& rect : watch.painted - watch.carets)
            beyond += std::int64_t(rect.width()) * rect.height();
    }
    // Zero stops the blinking. Benchmarks run in the order of their names in one process, so
    // `windowIdle` comes later and would count each blink of a focused field.
    QApplication::setCursorFlashTime(0);
    report("pixels repainted beyond the caret, 3 blinking seconds on each tab", double(beyond), 0, "px");
}

} // namespace dg::bench

namespace dg::bench {

namespace {

/// The starts that bench-start-shop timed, by their case.
std::map<QString, Samples> timedStarts(const QStringList& variations = {})
{
    // In a network of its own, where its sandbox can take the port that the program is built for, and with a keyring
    // of its own.
    const QTemporaryDir folder;
    const QString bin = QCoreApplication::applicationDirPath();
    QProcess inside;
    // Five starts for each case. `variations` is empty or holds one number, which becomes the
    // optional last argument.
    inside.start("unshare", QStringList{"--user", "--map-root-user", "--net", bin + "/../../../scripts/with-keyring",
                                        folder.filePath("keyring"), bin + "/bench-start-shop", folder.path(), "5"}
                                + variations);
    // The ten minutes cover all cases together, with the preparation of the device. A crash or a
    // timeout shows as status -1.
    if (!inside.waitForFinished(600'000) || inside.exitStatus() != QProcess::NormalExit || inside.exitCode() != 0)
        throw std::runtime_error(QString("the starts could not be timed (status %1): %2 %3")
                                     .arg(inside.exitStatus() == QProcess::NormalExit ? inside.exitCode() : -1)
                                     .arg(inside.readAllStandardOutput(), inside.readAllStandardError())
                                     .toStdString());
    std::map<QString, Samples> starts;
    // A line such as "online 2101.5" adds 2101.5 to the samples of "online"; lines without exactly
    // two words, like the empty last one, are passed over.
    for (const QByteArray& line : inside.readAllStandardOutput().split('\n'))
        if (const QList<QByteArray> words = line.trimmed().split(' '); words.size() == 2)
            starts[QString::fromUtf8(words[0])].add(words[1].toDouble());
    return starts;
}

} // namespace

DG_BENCH(windowStartScannable)
{
    // A case that printed nothing gets empty samples from `[]`. Their median throws, and `runAll`
    // counts that as a miss.
    auto starts = timedStarts();
    // The splash page stays 2 seconds whatever happens.
    report("start to first scanned line, online, median (splash + 250 ms)", starts["online"].median(), 2250);
    report("start to first scanned line, service down, median (splash + 250 ms)", starts["offline"].median(), 2250);
    report("start to first scanned line, service that never answers, median", starts["silent"].median(), 8000);
}

DG_BENCH(windowBigShopStart)
{
    // The check of offline.db at open is part of it.
    auto starts = timedStarts({"100000"});
    // Given a size, bench-start-shop times only this case, so the map has no other key.
    report("start to first scanned line, 100,000 variations, service down, median (splash + 250 ms)",
           starts["offline"].median(), 2250);
}

} // namespace dg::bench
