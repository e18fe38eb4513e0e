#pragma once

#include "base/latest.h"
#include "base/observable.h"
#include "base/shared.h"
#include "base/task.h"
#include "core/errors/failure.h"
#include "core/models/status.h"

namespace dg {

/// What a report shows in place of a block that the user may not see.
inline const QString reportAccessText =
    "Kamu tidak punya akses ke laporan ini. Minta pemilik toko menambahkan izinnya.";

inline bool isAccessRefusal(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const Failure& failure) {
        return failure.statusCode == 403;
    } catch (...) {
        return false;
    }
}

/// One block of a report, loaded apart from the others. It keeps what it had while it reloads and when that fails,
/// and applies only the answer of its newest load. Held by a `shared_ptr`, so that a late answer finds it.
template <class T>
class ReportSection final : public Shared {
public:
    /// Never fails: the failure becomes `status`, and a 403 also `denied`. `key` names what is asked, such as the
    /// period: where a load of another key fails, the figures of the old one go, so that none stands under the wrong
    /// heading.
    template <class Loader>
    Task<> run(Loader loader, QString key = {})
    {
        return apply(generation_.begin(), loader(), std::move(key));
    }

    Observable<std::optional<T>> value;
    Observable<Status> status;
    Observable<bool> denied;

    /// How many loads began.
    int generation() const { return generation_.number(); }

private:
    Task<> apply(Latest::Ticket ticket, Task<T> request, QString key)
    {
        status = Status::loading();
        denied = false;
        auto outcome = co_await attempt(std::move(request));
        if (!ticket.isCurrent())
            co_return;
        if (outcome) {
            shownKey_ = key;
            value = std::move(*outcome);
            status = Status::success();
            co_return;
        }
        if (key != shownKey_)
            value = std::nullopt;
        const bool refused = isAccessRefusal(outcome.error);
        denied = refused;
        status = Status::error(refused ? reportAccessText : messageOf(outcome.error));
    }

    Latest generation_;
    QString shownKey_;
};

template <class T>
using Section = std::shared_ptr<ReportSection<T>>;

template <class T>
Section<T> makeSection()
{
    return std::make_shared<ReportSection<T>>();
}

/// A 403 of a list report reaches its list as the one access text, and not as the service's words.
template <class T>
Task<T> guardAccess(Task<T> request)
{
    auto outcome = co_await attempt(std::move(request));
    if (!outcome && isAccessRefusal(outcome.error))
        throw ClientFailure(reportAccessText, 403);
    if (!outcome)
        std::rethrow_exception(outcome.error);
    co_return std::move(*outcome);
}

} // namespace dg
