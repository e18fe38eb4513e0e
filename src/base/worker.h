#pragma once

#include "base/task.h"

namespace dg {

/// A thread that runs jobs one after another and hands each outcome back to the UI thread. A job shares nothing with
/// the UI thread: it captures values, and no owning pointer to a service or a controller.
class Worker {
public:
    Worker();
    /// Finishes the queued jobs, since they may be writes. Their outcomes are not delivered.
    ~Worker();

    /// The thread for large JSON, images and key derivation.
    static Worker& shared();
    /// A thread for the jobs of `Purpose` alone, made with the first of them. It ends with the application object.
    template <class Purpose>
    static Worker& dedicated()
    {
        static Worker* worker = nullptr;
        if (!worker) {
            worker = new Worker;
            endWithApplication([] { delete std::exchange(worker, nullptr); });
        }
        return *worker;
    }

    template <class Job, class Result = std::invoke_result_t<Job>>
    Task<Result> run(Job job)
    {
        const Completer<Result> completer;
        const auto outcome = std::make_shared<Outcome<Result>>();
        enqueue(
            [job = std::move(job), outcome]() mutable {
                try {
                    if constexpr (std::is_void_v<Result>) {
                        job();
                        outcome->value.emplace();
                    } else {
                        outcome->value.emplace(job());
                    }
                } catch (...) {
                    outcome->error = std::current_exception();
                }
            },
            [completer, outcome] {
                *outcome ? completer.complete(std::move(**outcome)) : completer.fail(outcome->error);
            });
        return completer.task();
    }

private:
    static void endWithApplication(void (*end)());
    void enqueue(std::function<void()> job, std::function<void()> deliver);

    struct Thread;
    std::unique_ptr<Thread> thread_;
};

} // namespace dg
