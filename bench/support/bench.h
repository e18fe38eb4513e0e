#pragma once

#include "base/task.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

// Benchmarks run on the real clock, in an application that can show widgets. Times are milliseconds.

/// Defines a benchmark, which reports one or more rows.
#define DG_BENCH(name)                                                                                                 \
    static void name();                                                                                                \
    [[maybe_unused]] static const bool name##IsRegistered = ::dg::bench::add(#name, name);                             \
    static void name()

namespace dg::bench {

bool add(const char* name, void (*run)());

/// Prints one row. A value above its limit is a miss, and fails the run.
void report(const QString& figure, double value, double limit, const char* unit = "ms");

/// Runs the event loop until the task is done, and adds no time of its own to one that is.
template <class T>
T finish(const Task<T>& task)
{
    while (task.isRunning())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return task.result();
}

/// The most that one unit's cost may grow from the smallest size of a growth row to the largest, five times as large.
/// Over that span a cost of n log n grows by log(100,000) / log(20,000), 1.16 times a unit, and a quadratic one 5
/// times; the linear costs here grew by 0.83 to 1.08 times, each size's median taken in turns on a busy machine. So a
/// linear cost has a tenth to spare, and one of n log n misses by a twentieth.
constexpr double linearGrowth = 1.10;

/// How many times as much one unit costs at the last size as at the first: 1 for a linear cost without a fixed part.
double growthPerUnit(const std::vector<int>& sizes, const std::vector<double>& costs);

/// In megabytes, where the system tells; 0 elsewhere.
double residentMemory();
/// The megabytes of the heap's blocks in use, where the system tells; 0 elsewhere.
double heapInUse();

class Samples {
public:
    /// Times one run of `step`.
    void take(const std::function<void()>& step);
    /// Adds a time measured otherwise, in milliseconds.
    void add(double milliseconds) { times_.push_back(milliseconds); }

    double percentile(int rank) const;
    double median() const { return percentile(50); }

private:
    std::vector<double> times_;
};

/// Watches for how long the event loop does not come round.
class StallMeter {
public:
    StallMeter();

    double longest();
    /// The frames of 16.7 ms that could not have been drawn in time, counted over every wait.
    int missedFrames() const { return missed_; }

private:
    QElapsedTimer sinceBeat_;
    QTimer heart_;
    double longest_ = 0;
    int missed_ = 0;
};

} // namespace dg::bench
