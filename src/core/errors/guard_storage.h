#pragma once

#include "base/task.h"
#include "core/errors/failure.h"

namespace dg {

/// Lets a `Failure` of a storage operation pass, and turns any other error into the database failure.
template <class T>
Task<T> guardStorage(Task<T> operation)
{
    try {
        co_return co_await std::move(operation);
    } catch (const Failure&) {
        throw;
    } catch (...) {
        throw DatabaseFailure();
    }
}

} // namespace dg
