/*
 * Holds what is shared by the failure types: building the message, getting it back out of a caught
 * error, and deciding whether an error means that the service is out of reach.
 */
#include "core/errors/failure.h"

namespace dg {

// The bytes come from the member, since the parameter has already been moved from.
Failure::Failure(QString message, std::optional<int> statusCode)
    : message(std::move(message)), statusCode(statusCode), utf8_(this->message.toUtf8())
{}

QString messageOf(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const Failure& failure) {
        return failure.message;
    } catch (...) {
        return "Terjadi kesalahan yang tidak diketahui.";
    }
}

bool isServerUnreachable(const Failure& failure)
{
    if (dynamic_cast<const ConnectionFailure*>(&failure))
        return dynamic_cast<const CertificateFailure*>(&failure) == nullptr;
    // Without a status it counts as 500, so unreachable; 302 does not.
    if (dynamic_cast<const ServerFailure*>(&failure))
        return failure.statusCode.value_or(500) >= 500;
    return dynamic_cast<const TimeoutFailure*>(&failure) != nullptr;
}

bool isServerUnreachable(const std::exception_ptr& error)
{
    try {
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
