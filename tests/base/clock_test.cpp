/*
 * Tests timers, time limits and the reading and writing of ISO times. Most timer cases run on a
 * `ManualClock`, where time passes only through `advance`; one uses the real event loop.
 */
#include "base/iso_time.h"
#include "support/manual_clock.h"
#include "support/waiting.h"

namespace dg::test {

TEST(Timer, DebouncesAndStopsWithItsOwner)
{
    ManualClock clock;
    QString fired;
    std::optional<Timer> timer(std::in_place);
    timer->start(300ms, [&] { fired += 'a'; });
    clock.advance(299ms);
    // Replaces the first action at 299 ms, so the new one is due at 599 ms and not at 300 ms.
    timer->start(300ms, [&] { fired += 'b'; });
    clock.advance(299ms);
    EXPECT_EQ(fired, "");
    clock.advance(1ms);

    timer->start(1s, [&] { fired += 'c'; });
    // Destroying the timer must drop its pending action, or "c" would be added during the hour
    // that follows.
    timer.reset();
    clock.advance(1h);

    EXPECT_EQ(fired, "b");
}

TEST(Timer, RepeatsUntilItsOwnActionDeletesIt)
{
    ManualClock clock;
    int ticks = 0;
    auto timer = std::make_unique<Timer>();
    timer->repeat(60s, [&] {
        // Destroys the timer from inside its own action at 180 s. Left running, it would tick 60
        // times in the hour.
        if (++ticks == 3)
            timer.reset();
    });
    clock.advance(1h);
    EXPECT_EQ(ticks, 3);
}

TEST(Clock, WithinGivesTheValueOrNothingAfterTheLimit)
{
    ManualClock clock;
    const Completer<int> quick;
    const Completer<int> slow;
    const auto first = within(5s, quick.task());
    const auto second = within(5s, slow.task());

    quick.complete(1);
    clock.advance(5s);
    // Comes after the limit, so the late value must not replace the empty result.
    slow.complete(2);

    EXPECT_EQ(first.result(), 1);
    EXPECT_EQ(second.result(), std::nullopt);
}

TEST(Clock, OfTheSystemFiresFromTheEventLoopUnlessStopped)
{
    Timer stopped;
    stopped.start(0ms, [] { ADD_FAILURE(); });
    const auto waiting = delay(0ms);
    stopped.stop();
    // Even a delay of zero has to wait for the event loop, which runs in the `await` below and
    // would also fire the stopped timer.
    EXPECT_FALSE(waiting.isDone());
    await(waiting);
}

TEST(IsoTime, KeepsLocalTimeAndUtcApart)
{
    // Without a zone the time stays local and is written without Z. An offset is converted to UTC:
    // 02:30 at +07:00 is 19:30 the day before. Digits beyond milliseconds are cut off.
    const std::pair<const char*, const char*> cases[]{
        {"2026-03-06", "2026-03-06T00:00:00.000"},
        {"2026-03-06 19:30", "2026-03-06T19:30:00.000"},
        {"2026-03-06T19:30:05.123456Z", "2026-03-06T19:30:05.123Z"},
        {"2026-03-06T02:30:00+07:00", "2026-03-05T19:30:00.000Z"},
        {"2026-03-06T02:30:00-0330", "2026-03-06T06:00:00.000Z"},
    };
    for (const auto& [text, written] : cases)
        EXPECT_EQ(isoTime(parseIsoTime(text).value()), written);
    for (const char* text : {"", "kemarin", "2026-02-30", "2026-03-06T25:00", "2026-03-06\n"})
        EXPECT_FALSE(parseIsoTime(text)) << text;
}

} // namespace dg::test
