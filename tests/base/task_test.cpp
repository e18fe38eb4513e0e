/*
 * Runs coroutine tasks against answers that the tests settle by hand through a Completer, and then
 * checks shared runs and numbered request tickets. The helper coroutines write to a log held by
 * shared pointer, so its text shows who was resumed and its use count shows whether their frames
 * are gone. The tests of lifetime drop an owner first and settle the answer afterwards, because
 * that order is what they are about.
 */
#include "base/latest.h"
#include "base/task.h"
#include "support/waiting.h"

namespace dg::test {
namespace {

using Log = std::shared_ptr<QStringList>;

struct Controller : Shared {
    // The answer is awaited before total is read, so a total of 1 and an answer of 41 give 42.
    Task<int> pay(Task<int> answer) { co_return total += co_await answer; }

    int total = 1;
};

struct Page : QObject {
    Task<> show(Task<int> answer, Log log)
    {
        co_await answer;
        log->append("shown " + objectName());
    }
};

Task<> after(Task<> task, Log log)
{
    co_await task;
    log->append("after");
}

Task<> collect(Task<QString> task, Log log)
{
    log->append(co_await std::move(task));
}

std::exception_ptr refusal()
{
    return std::make_exception_ptr(std::runtime_error("refused"));
}

} // namespace

TEST(Task, GivesItsValueToEveryAwaiterInOrder)
{
    const Log log = std::make_shared<QStringList>();
    const Completer<QString> completer;
    const auto task = completer.task();
    spawn(collect(task, log));
    spawn(collect(completer.task(), log));

    completer.complete("first");
    // This second completion must change nothing: the two waiting collectors and the one spawned
    // afterwards each append "first".
    completer.complete("second");
    spawn(collect(task, log));

    EXPECT_EQ(*log, QStringList(3, "first"));
}

TEST(Task, KeepsItsControllerAliveToTheEndAndNoLonger)
{
    const Completer<int> answer;
    auto controller = std::make_shared<Controller>();
    const std::weak_ptr alive = controller;
    const auto paying = controller->pay(answer.task());

    // From here only the suspended pay keeps the controller alive. It must let go when it ends,
    // although paying still holds the finished task.
    controller.reset();
    EXPECT_FALSE(alive.expired());
    answer.complete(41);

    EXPECT_EQ(paying.result(), 42);
    EXPECT_TRUE(alive.expired());
}

TEST(Task, OfADeletedPageIsNeverResumedNorIsWhatAwaitsIt)
{
    const Log log = std::make_shared<QStringList>();
    const Completer<int> answer;
    auto page = std::make_unique<Page>();
    const auto showing = page->show(answer.task(), log);
    spawn(after(showing, log));

    page.reset();
    answer.complete(1);
    spawn(after(showing, log));

    EXPECT_TRUE(log->isEmpty());
    // A count of one means that the frame of show and those of both after calls, which hold copies
    // of log, were destroyed and not left suspended.
    EXPECT_EQ(log.use_count(), 1);
    EXPECT_FALSE(showing.isRunning());
}

TEST(Task, ThatCanNeverEndLetsGoOfItsController)
{
    std::optional answer = Completer<int>();
    auto controller = std::make_shared<Controller>();
    spawn(controller->pay(answer->task()));

    answer.reset();

    EXPECT_EQ(controller.use_count(), 1);
}

TEST(Task, LogsAFailureOnlyWhenNobodyAwaitedIt)
{
    // Static because the handler has to convert to a plain function pointer and so cannot capture.
    static QStringList warnings;
    warnings.clear();
    const auto before = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { warnings.append(text); });
    {
        const Completer<int> answer;
        const auto outcome = attempt(answer.task());
        answer.fail(refusal());
        EXPECT_TRUE(outcome.result().failedWith<std::runtime_error>());
        EXPECT_FALSE(outcome.result().failedWith<Failure>());
    }
    EXPECT_TRUE(warnings.isEmpty());
    {
        const Completer<int> answer;
        // The failure passes from the answer's task into the one pay returns, yet one warning is
        // expected, for the task at the end of the chain.
        spawn(std::make_shared<Controller>()->pay(answer.task()));
        answer.fail(refusal());
    }
    qInstallMessageHandler(before);
    EXPECT_EQ(warnings, QStringList{"A task failed and nobody awaited it: refused"});
}

TEST(SingleFlight, SharesOneRunAndStartsAnewAfterItsFailure)
{
    SingleFlight<int> flight;
    const Completer<int> work;
    std::optional<Task<int>> fromInside;
    const auto first = flight.run([&] {
        // This call comes while the outer job is still starting. It has to join that run: a run of
        // its own would yield 2 and not the failure.
        fromInside = flight.run([] { return ready(2); });
        return work.task();
    });
    const auto second = flight.run([] { return ready(3); });

    work.fail(refusal());

    for (const auto& task : {first, *fromInside, second})
        EXPECT_THROW(task.result(), std::runtime_error);
    EXPECT_EQ(flight.run([] { return ready(4); }).result(), 4);
}

TEST(Latest, TakesOnlyTheAnswerOfTheNewestRequest)
{
    Latest latest;
    const auto standing = latest.now();
    const auto first = latest.begin();
    EXPECT_FALSE(standing.isCurrent());
    EXPECT_TRUE(first.isCurrent());
    const auto second = latest.begin();
    EXPECT_FALSE(first.isCurrent());
    EXPECT_TRUE(second.isCurrent());
    EXPECT_TRUE(latest.now().isCurrent());
    latest.supersede();
    EXPECT_FALSE(second.isCurrent());

    // A ticket may outlive what numbered it.
    std::optional<Latest::Ticket> kept;
    {
        Latest gone;
        kept = gone.begin();
    }
    EXPECT_TRUE(kept->isCurrent());
}

} // namespace dg::test
