#pragma once

#include "base/http.h"
#include "base/json_fwd.h"
#include "core/errors/failure.h"

namespace dg {

/// The failure for a request that got no answer.
std::exception_ptr mapTransportError(const HttpError& error);
/// The failure for an answer whose status was not accepted.
std::exception_ptr fromResponse(const HttpResponse& response);

std::optional<QString> serverMessage(const Json& body);
FieldErrors serverFieldErrors(const Json& body);

} // namespace dg
