#pragma once

#include "base/latest.h"
#include "core/errors/failure.h"
#include "core/models/status.h"
#include "ui/controller.h"

#include <map>

namespace dg {

/// A controller that follows its requests in a `Status`.
class ScreenController : public Controller {
protected:
    /// Ends a save of this page: while the page is open it closes with `result`, for whoever opened it; once the user
    /// has left it, `late` tells them instead, so that what lies behind does not go on without what was saved.
    void handOver(std::any result, const std::function<void()>& late);

    template <class T>
    using Answer = std::optional<detail::Stored<T>>;

    /// Sets `status`, a member of this controller, to loading and then to success or the failure's text. Gives the
    /// answer; nothing after a failure, or when a later request has taken the same status over.
    template <class T>
    Task<Answer<T>> track(Observable<Status>& status, Task<T> request)
    {
        return follow(std::ref(status), std::move(request), false);
    }

    /// The same for something that the user asked for: a failure also shows as a snack bar.
    template <class T>
    Task<Answer<T>> submit(Observable<Status>& status, Task<T> request)
    {
        return follow(std::ref(status), std::move(request), true);
    }

private:
    static void report(const QString& failure);

    template <class T>
    Task<Answer<T>> follow(std::reference_wrapper<Observable<Status>> status, Task<T> request, bool reports)
    {
        const auto ticket = latest_[&status.get()].begin();
        status.get() = Status::loading();
        auto outcome = co_await attempt(std::move(request));
        if (!ticket.isCurrent())
            co_return std::nullopt;
        status.get() = outcome ? Status::success() : Status::error(messageOf(outcome.error));
        if (!outcome && reports)
            report(messageOf(outcome.error));
        co_return std::move(outcome.value);
    }

    std::map<const void*, Latest> latest_;
};

} // namespace dg
