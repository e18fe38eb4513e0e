/*
 * Sorts failures into those that mean the service is out of reach and those where it answered and
 * refused.
 */
#include "core/network/server_status.h"

namespace dg {

bool isServerUnreachable(const Failure& failure)
{
    // A bad certificate has the same type as other connection failures, so its message alone tells
    // it apart.
    if (dynamic_cast<const ConnectionFailure*>(&failure))
        return failure.message != ConnectionFailure::badCertificate().message;
    // A missing status code is taken as 500 and counts as unreachable; a 422 does not.
    if (dynamic_cast<const ServerFailure*>(&failure))
        return failure.statusCode.value_or(500) >= 500;
    return dynamic_cast<const TimeoutFailure*>(&failure) != nullptr;
}

bool isServerUnreachable(const std::exception_ptr& error)
{
    try {
        // Rethrowing a null pointer is undefined, so null skips this and ends as false.
        if (error)
            std::rethrow_exception(error);
    } catch (const Failure& failure) {
        return isServerUnreachable(failure);
    } catch (...) {
        return false;
    }
    return false;
}

} // namespace dg
