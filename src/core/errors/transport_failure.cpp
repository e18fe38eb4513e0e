/*
 * Translates HTTP errors and refused responses into the application's failures, returned as
 * exception pointers rather than thrown. For a refused response the status picks the failure type
 * first; the body is read only for a client failure, to supply its message and field errors.
 */
#include "core/errors/transport_failure.h"

#include "base/json.h"

namespace dg {
namespace {

std::optional<QString> firstText(const Json& value)
{
    return ifText(value.is_array() && !value.empty() ? value.front() : value);
}

} // namespace

std::exception_ptr mapTransportError(const HttpError& error)
{
    switch (error.kind) {
    case HttpError::Kind::timeout: return std::make_exception_ptr(TimeoutFailure());
    case HttpError::Kind::connection: return std::make_exception_ptr(ConnectionFailure());
    case HttpError::Kind::certificate: return std::make_exception_ptr(CertificateFailure());
    case HttpError::Kind::cancelled: return std::make_exception_ptr(CancelledFailure());
    case HttpError::Kind::invalidRequest: return std::make_exception_ptr(ParseFailure());
    // An oversized response leaves the switch and becomes a server failure without a status, which
    // isServerUnreachable treats like a 500.
    case HttpError::Kind::tooLarge: break;
    }
    return std::make_exception_ptr(ServerFailure());
}

std::exception_ptr fromResponse(const HttpResponse& response)
{
    const int status = response.status;
    if (status == 401)
        return std::make_exception_ptr(UnauthorizedFailure());
    // Status 0 is passed on as no status, while 302 keeps its number.
    if (status < 300 || status >= 500)
        return std::make_exception_ptr(ServerFailure(status ? std::optional(status) : std::nullopt));

    // A body that is not JSON becomes a null value, so the fallback text can still be shown.
    const Json body = tryParseJson(response.body).value_or(Json());
    const QString fallback = status == 429 ? "Terlalu banyak percobaan. Coba lagi beberapa saat lagi."
                                           : QString("Permintaan ditolak server (kode %1).").arg(status);
    const bool namesFields = status >= 400 && status != 429;
    return std::make_exception_ptr(ClientFailure(serverMessage(body).value_or(fallback), status,
                                                 namesFields ? serverFieldErrors(body) : FieldErrors()));
}

std::optional<QString> serverMessage(const Json& body)
{
    // A message of only spaces is passed over in favour of the first field's error.
    if (auto message = ifText(member(body, "message")); message && !message->trimmed().isEmpty())
        return message;
    const Json& errors = member(body, "errors");
    return errors.is_object() && !errors.empty() ? firstText(errors.front()) : std::nullopt;
}

FieldErrors serverFieldErrors(const Json& body)
{
    FieldErrors result;
    if (const Json& errors = member(body, "errors"); errors.is_object()) {
        for (const auto& [field, value] : errors.items()) {
            // An empty text is kept when it came from a list: [""] still marks its field, while a
            // bare "" does not.
            if (const auto text = firstText(value); text && (value.is_array() || !text->isEmpty()))
                result[QString::fromStdString(field)] = *text;
        }
    }
    return result;
}

} // namespace dg
