#include "app/routes/base_route.h"
#include "bench/support/bench.h"
#include "feature/customer/controller/c_customer_list.h"
#include "feature/main/session/c_main.h"
#include "support/app_test.h"
#include "ui/layer.h"
#include "ui/scroll.h"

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
    void TestBody() override {}
};

class PaintCounter final : public QObject {
public:
    PaintCounter() { qApp->installEventFilter(this); }

    int paints = 0;

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

/// Milliseconds from starting the program to the first frame that it reports.
double timeToFirstFrame(const QString& program, const QTemporaryDir& home)
{
    // Away from the user's files and keyring.
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", home.path());
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home.filePath("no-bus"));
    QProcess process;
    process.setProcessEnvironment(environment);
    const auto started = std::chrono::steady_clock::now().time_since_epoch();
    process.start(QCoreApplication::applicationDirPath() + u'/' + program, {});
    bool read = false;
    const qint64 reached =
        process.waitForFinished() && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0
            ? process.readAllStandardOutput().trimmed().toLongLong(&read)
            : 0;
    if (!read)
        throw std::runtime_error(program.toStdString() + " did not reach its first frame");
    return double(reached - std::chrono::duration_cast<std::chrono::nanoseconds>(started).count()) / 1e6;
}

} // namespace

DG_BENCH(windowStart)
{
    const QTemporaryDir home;
    Samples empty;
    Samples program;
    for (int run = 0; run < 21; ++run) {
        empty.add(timeToFirstFrame("bench-empty-window", home));
        program.add(timeToFirstFrame("bench-first-frame", home));
    }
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
        Samples opening;
        opening.take([&] {
            Navigator::push(route.name);
            // To the end of the slide, so that all of the page is painted.
            app.clock.advance(160ms);
            Window::drawFrame();
        });
        if (opening.median() > slowest)
            std::tie(slowest, slowestPage) = std::pair(opening.median(), route.name);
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
    while (customers.size() < 2000)
        customers.push_back({.id = app.service.shop().newId("customer"),
                             .name = QString("Pelanggan %1").arg(customers.size()),
                             .phone = "6281200004321"});
    app.open("/customer/list");
    for (const auto list = findController<CCustomerList>(); list->hasMore();)
        finish(list->loadMore());
    app.settle();

    ui::ScrollView* view = ui::descendants<ui::ScrollView>(Navigator::topLayer()).back();
    Samples frames;
    while (view->offset() < view->maxOffset()) {
        frames.take([view] {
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
        app.advance(5s);
        app.advance(5s);
        const PaintCounter counter;
        for (int second = 0; second < 130; ++second)
            app.advance(1s);
        paints += counter.paints;
    }
    report("repaints of the idle shell, 130 seconds on each tab", paints, 0, "");
}

} // namespace dg::bench
