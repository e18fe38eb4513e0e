/*
 * Runs the registered benchmarks and turns their figures into an exit code. Static initialisers
 * fill a map by name through `add`, `main` passes its first argument to `runAll` as a filter, and
 * `report` counts a miss for a value above its limit. The sampling, memory and stall helpers
 * supply figures to report. A process that is asked to write a catalogue does so before it makes
 * an application, and ends there.
 */
#include "bench/support/bench.h"

#include "bench/support/big_shop.h"
#include "support/environment.h"

#include <QFile>

#include <cstdio>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace dg::bench {
namespace {

int misses = 0;

// Built at the first call, so that static initialisers in other files never meet an unbuilt map,
// whatever their order.
std::map<QString, void (*)()>& benchmarks()
{
    static std::map<QString, void (*)()> all;
    return all;
}

double elapsed(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

int runAll(const QString& filter)
{
    int ran = 0;
    for (const auto& [name, run] : benchmarks()) {
        if (!name.contains(filter, Qt::CaseInsensitive))
            continue;
        ++ran;
        try {
            run();
        } catch (const std::exception& error) {
            // A benchmark that throws counts as a miss, and the ones after it still run.
            std::printf("%s failed: %s\n", qPrintable(name), error.what());
            ++misses;
        }
    }
    if (ran == 0)
        std::printf("No benchmark matches. There are: %s\n", qPrintable(QMap(benchmarks()).keys().join(", ")));
    return ran > 0 && misses == 0 ? 0 : 1;
}

} // namespace

bool add(const char* name, void (*run)())
{
    return benchmarks().emplace(name, run).second;
}

void report(const QString& figure, double value, double limit, const char* unit)
{
    const bool isMet = value <= limit;
    misses += isMet ? 0 : 1;
    std::printf("%-66s %9.3f %-2s  limit %9.3f %-2s  %s\n", qPrintable(figure), value, unit, limit, unit,
                isMet ? "ok" : "MISS");
    std::fflush(stdout);
}

double growthPerUnit(const std::vector<int>& sizes, const std::vector<double>& costs)
{
    // Costs of 10 and 60 at sizes 20,000 and 100,000 give 0.0006 / 0.0005 = 1.2.
    return costs.back() / sizes.back() / (costs.front() / sizes.front());
}

double residentMemory()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
    return 0;
}

double heapInUse()
{
#ifdef __GLIBC__
    const struct mallinfo2 heap = mallinfo2();
    // glibc counts blocks that it maps on their own in `hblkhd`, not in `uordblks`.
    return double(heap.uordblks + heap.hblkhd) / (1 << 20);
#else
    return 0;
#endif
}

void Samples::take(const std::function<void()>& step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    times_.push_back(elapsed(timer));
}

double Samples::percentile(int rank) const
{
    std::vector<double> sorted = times_;
    std::ranges::sort(sorted);
    // The nearest rank, rounded up: for 21 samples the median is at (21 * 50 + 99) / 100 - 1 = 10,
    // the eleventh. Without samples the index wraps and `at` throws.
    return sorted.at((sorted.size() * std::size_t(rank) + 99) / 100 - 1);
}

StallMeter::StallMeter()
{
    sinceBeat_.start();
    heart_.setTimerType(Qt::PreciseTimer);
    heart_.callOnTimeout([this] {
        // A gap of 40 ms adds int(40 / 16.7) = 2. Both uses of the gap must come before the
        // restart.
        missed_ += int(elapsed(sinceBeat_) / 16.7);
        longest();
        sinceBeat_.start();
    });
    heart_.start(1);
}

double StallMeter::longest()
{
    // Counts the wait still going on, too.
    longest_ = std::max(longest_, elapsed(sinceBeat_));
    return longest_;
}

} // namespace dg::bench

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.push_back(QString::fromLocal8Bit(argv[i]));
    if (const auto written = dg::bench::BigShop::writeCatalogIfAsked(arguments))
        return *written;
    const auto application = dg::test::makeApplication(argc, argv);
    return dg::bench::runAll(QCoreApplication::arguments().value(1));
}
