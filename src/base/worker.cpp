#include "base/worker.h"

#include "base/event_loop.h"

#include <QCoreApplication>
#include <QEvent>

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

    struct Job {
        std::function<void()> run;
        // Made with the job, on the UI thread, which frees it once it is delivered. A block that the worker made
        // is freed under the lock of the worker's heap, which the worker can hold for many milliseconds together
        // while it sorts the blocks of a large copy that it has just freed.
        std::unique_ptr<QEvent> done;
    };

    class Receiver : public QObject {
    public:
        explicit Receiver(Thread& thread) : thread_(thread) {}

        static QEvent::Type doneType()
        {
            static const auto type = QEvent::Type(QEvent::registerEventType());
            return type;
        }

        bool event(QEvent* event) override
        {
            if (event->type() != doneType())
                return QObject::event(event);
            thread_.deliverNext();
            return true;
        }

    private:
        Thread& thread_;
    };

    void serve()
    {
        for (;;) {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (jobs.empty())
                return;
            Job job = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();
            job.run();
            job.run = nullptr;
            QCoreApplication::postEvent(&receiver, job.done.release());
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
    Receiver receiver{*this};
    std::deque<Delivery> deliveries;

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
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
    Thread::Job queued{std::move(job), std::make_unique<QEvent>(Thread::Receiver::doneType())};
    {
        const std::lock_guard lock(thread_->mutex);
        thread_->jobs.push_back(std::move(queued));
    }
    thread_->wake.notify_one();
}

} // namespace dg
