#include "base/worker.h"

#include "base/event_loop.h"

#include <QCoreApplication>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace dg {

struct Worker::Thread {
    struct Delivery {
        std::function<void()> run;
        PendingWork work;
    };

    void serve()
    {
        for (;;) {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (jobs.empty())
                return;
            auto job = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();
            job();
            job = nullptr;
            post(&receiver, [this] { deliverNext(); });
        }
    }

    void deliverNext()
    {
        // Taken out first: a delivery may drop the last reference to this worker.
        const Delivery delivery = std::move(deliveries.front());
        deliveries.pop_front();
        delivery.run();
    }

    // Of the UI thread. Jobs end in order, so the oldest delivery is always the one that is due.
    QObject receiver;
    std::deque<Delivery> deliveries;

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    bool stopping = false;
    std::thread thread{[this] { serve(); }};
};

Worker::Worker() : thread_(std::make_unique<Thread>()) {}

Worker::~Worker()
{
    {
        const std::lock_guard lock(thread_->mutex);
        thread_->stopping = true;
    }
    thread_->wake.notify_one();
    thread_->thread.join();
}

Worker& Worker::shared()
{
    struct AnyJob;
    return dedicated<AnyJob>();
}

void Worker::endWithApplication(void (*end)())
{
    // Not with the library: joining a thread while a library unloads would hang on Windows.
    qAddPostRoutine(end);
}

void Worker::enqueue(std::function<void()> job, std::function<void()> deliver)
{
    thread_->deliveries.push_back({std::move(deliver), {}});
    {
        const std::lock_guard lock(thread_->mutex);
        thread_->jobs.push_back(std::move(job));
    }
    thread_->wake.notify_one();
}

} // namespace dg
