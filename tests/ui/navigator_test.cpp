/*
 * Drives pages, their results and their controllers through the navigator. The start page has one
 * button that pushes the form, and building the form puts a controller that the fixture watches
 * without owning. Tests finish or fail its request by hand and then check which page is open and
 * whether the controller is gone.
 */
#include "ui/window_test.h"

namespace dg::test {
namespace {

struct CSave final : ScreenController {
    Task<> save(Task<> request)
    {
        // The wait may outlast the page, so closing goes through the controller's own route and
        // not through whichever page is on top by then.
        co_await submit(status, std::move(request));
        route()->close(true);
    }

    Observable<Status> status;
};

} // namespace

class NavigatorTest : public WindowTest {
protected:
    NavigatorTest()
    {
        const auto form = [this] {
            controller = putOnce<CSave>();
            return ui::page({.title = "Form"}, nullptr);
        };
        show([] { return textButton({.label = "Buka", .onTap = [] { spawn(Navigator::push("/form")); }}); },
             {{"/form", form}, {"/other", [] { return text("other"); }}});
    }

    // Weak, so that expired() shows when the controller really ends; each build of the form points
    // it at the newest one.
    std::weak_ptr<CSave> controller;
};

TEST_F(NavigatorTest, ADoubleClickOpensOnePage)
{
    doubleClick("Buka");
    EXPECT_EQ(Navigator::routes().size(), 2u);
}

TEST_F(NavigatorTest, APageGivesItsResultAndItsControllerEndsWithIt)
{
    const auto result = closedWithTrue(Navigator::push("/form"));
    settle();
    EXPECT_EQ(putOnce<CSave>(), controller.lock());
    spawn(controller.lock()->save(ready()));
    settle();

    EXPECT_TRUE(await(result));
    EXPECT_TRUE(controller.expired());
    EXPECT_TRUE(shows("Buka"));
}

TEST_F(NavigatorTest, ALateAnswerFinishesButClosesNoOtherPage)
{
    click("Buka");
    const Completer<> request;
    spawn(controller.lock()->save(request.task()));
    click("page.back");
    spawn(Navigator::push("/other"));
    settle();
    // The page has gone, but the pending save still keeps its controller alive.
    EXPECT_FALSE(controller.expired());

    request.fail(std::make_exception_ptr(TimeoutFailure()));
    settle();
    EXPECT_EQ(page(), "/other");
    EXPECT_EQ(snackBar(), TimeoutFailure().message);
    EXPECT_TRUE(controller.expired());
}

TEST_F(NavigatorTest, AReplacedPageHandsNoControllerOn)
{
    Navigator::reset("/form");
    // Held strongly, so that the closed controller can still be asked and the new one cannot get
    // the same address.
    const auto first = controller.lock();
    Navigator::reset("/form");

    EXPECT_TRUE(first->isClosed());
    EXPECT_NE(controller.lock(), first);
    settle();
    EXPECT_FALSE(shows("page.back"));
}

TEST_F(NavigatorTest, KeysAreSilentUnderAnOverlayAndEscClosesOnlyThat)
{
    int presses = 0;
    onKey(control("Buka"), [&](const QKeyEvent& event) { return event.key() == Qt::Key_F9 && ++presses; });
    const auto answer = showConfirmSheet({.title = "Hapus?"});
    settle();
    press(Qt::Key_F9);
    press(Qt::Key_Escape);
    EXPECT_FALSE(await(answer));
    press(Qt::Key_F9);
    // The first F9 fell under the sheet and was not counted; only the one after Esc was.
    EXPECT_EQ(presses, 1);

    click("Buka");
    press(Qt::Key_Escape);
    EXPECT_EQ(page(), "/form");
}

} // namespace dg::test
