#pragma once

#include <memory>

namespace dg {

/// Numbers the requests of one kind, so that only the answer to the newest is taken: one that comes back after a
/// newer request began is stale, and dropped.
class Latest {
public:
    class Ticket {
    public:
        /// No request of its kind has begun since this ticket was taken, and none was superseded.
        bool isCurrent() const { return *counter_ == number_; }

    private:
        friend class Latest;
        Ticket(std::shared_ptr<const int> counter, int number) : counter_(std::move(counter)), number_(number) {}

        // Shared, so that a ticket may outlive what numbered it.
        std::shared_ptr<const int> counter_;
        int number_;
    };

    /// For a request that begins now: every ticket taken before is stale from here on.
    Ticket begin()
    {
        ++*counter_;
        return now();
    }
    /// For what stands now, to learn later whether anything newer began.
    Ticket now() const { return {counter_, *counter_}; }
    /// Makes every ticket stale, as a new request would, without one.
    void supersede() { ++*counter_; }
    /// How many requests began, and supersessions.
    int number() const { return *counter_; }

private:
    std::shared_ptr<int> counter_ = std::make_shared<int>(0);
};

} // namespace dg
