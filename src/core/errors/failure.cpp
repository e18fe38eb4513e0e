#include "core/errors/failure.h"

namespace dg {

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

} // namespace dg
