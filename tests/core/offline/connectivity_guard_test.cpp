/*
 * Follows the guard that decides whether the service can be reached, using injected faults and a
 * clock moved by hand. Failures reported to it or found by its own probes set the time of the next
 * try, and a successful probe counts as a recovery. Tests read the remaining wait from the guard
 * and advance by just that much to set off the next probe.
 */
#include "support/offline_test.h"

namespace dg::test {
namespace {

struct ConnectivityGuardTest : OfflineTest {
    // Throws when no retry is pending, so it may be called only while the service counts as
    // unreachable.
    Duration untilRetry() const { return Duration(Clock::now().msecsTo(guard->nextRetryAt().value())); }

    int recoveries = 0;
    // Declared after the counter, so the subscription ends before the counter is gone.
    Subscription counting = guard->onRecovered.listen([this] { ++recoveries; });
};

TEST(ServerUnreachable, MeansNoUsefulAnswer)
{
    EXPECT_TRUE(isServerUnreachable(TimeoutFailure()));
    EXPECT_TRUE(isServerUnreachable(ConnectionFailure()));
    EXPECT_TRUE(isServerUnreachable(ServerFailure()));
    EXPECT_TRUE(isServerUnreachable(ServerFailure(500)));
    EXPECT_FALSE(isServerUnreachable(ServerFailure(499)));
    EXPECT_FALSE(isServerUnreachable(CertificateFailure()));
    EXPECT_FALSE(isServerUnreachable(ParseFailure()));
    EXPECT_FALSE(isServerUnreachable(std::make_exception_ptr(std::runtime_error("other"))));
}

TEST_F(ConnectivityGuardTest, ProbesAtGrowingIntervalsUntilTheServiceIsBack)
{
    service.inject(Fault::status("/readyz", 503));
    const auto started = guard->start();
    // Until the first probe has answered, the service is taken to be there.
    EXPECT_TRUE(guard->isOnline());
    await(started);

    // The wait doubles from 15s up to a ceiling of 600s, and up to a third may be added on top:
    // the first lies between 15s and 19.95s.
    for (const Duration base : {15s, 30s, 60s, 120s, 240s, 480s, 600s, 600s}) {
        EXPECT_EQ(guard->status(), ServerStatus::serverUnreachable);
        EXPECT_GE(untilRetry(), base);
        EXPECT_LE(untilRetry(), base * 133 / 100);
        advance(untilRetry());
    }
    service.recover();
    advance(untilRetry());
    EXPECT_TRUE(guard->isOnline());
    EXPECT_FALSE(guard->nextRetryAt());
    EXPECT_FALSE(lastRequest("/readyz").headers.value("Authorization"));

    // Good news while already online is no second recovery. The failure after it starts again from
    // the shortest wait, below 20s.
    guard->reportReachable();
    EXPECT_EQ(recoveries, 1);
    await(guard->reportFailure(TimeoutFailure()));
    EXPECT_LT(untilRetry(), 20s);
}

TEST_F(ConnectivityGuardTest, OnlyARetryAfterMovesAPendingRetry)
{
    guard->reportFailure(CertificateFailure(), {});
    EXPECT_TRUE(guard->isOnline());

    // The 5s asked for are less than the shortest wait, so at least 15s apply.
    guard->reportFailure(ServerFailure(503), 5s);
    const Duration first = untilRetry();
    EXPECT_GE(first, 15s);
    guard->reportFailure(TimeoutFailure(), {});
    EXPECT_EQ(untilRetry(), first);

    // The delay reaches the guard through an ordinary request that failed, and it may exceed the
    // ceiling of 600s.
    service.inject(Fault::answer("/offline", {Json::object(), 503, {{"Retry-After", "900"}}}));
    failureOf(rOffline->stocks(store, 0));
    EXPECT_EQ(untilRetry(), 900s);
}

TEST_F(ConnectivityGuardTest, FollowsTheNetworkUntilItIsClosed)
{
    await(guard->start());
    connectivity->network = false;
    EXPECT_EQ(guard->status(), ServerStatus::offline);
    connectivity->network = true;
    idle();
    EXPECT_TRUE(guard->isOnline());
    EXPECT_EQ(recoveries, 1);

    connectivity->network = false;
    guard->onClose();
    connectivity->network = true;
    advance(1h);
    // One probe came from start and one from the network's return; after onClose the network's
    // return adds none.
    EXPECT_EQ(service.requests("/readyz").size(), 2);
}

TEST_F(ConnectivityGuardTest, SharesOneProbeAndGivesItUpInTime)
{
    service.inject(Fault::hold("/readyz"));
    const auto first = guard->refresh(3s);
    // Joins the probe already under way and so ends with its limit of 3s.
    const auto second = guard->refresh();
    waitUntil([&] { return service.waiting() == 1; });
    advance(4s);
    EXPECT_EQ(await(first), ServerStatus::serverUnreachable);
    EXPECT_EQ(await(second), ServerStatus::serverUnreachable);
    EXPECT_EQ(service.requests("/readyz").size(), 1);

    // A 204 is a success by its code, but is not accepted as proof that the service is ready.
    service.inject(Fault::answer("/readyz", sandbox::Response::raw(204, {})));
    EXPECT_EQ(await(guard->refresh()), ServerStatus::serverUnreachable);
}

} // namespace
} // namespace dg::test
