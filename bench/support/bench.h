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

/// In megabytes, where the system tells; 0 elsewhere.
double residentMemory();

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
