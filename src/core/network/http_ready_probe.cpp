/*
 * Sends a single request to the readiness path and reduces every outcome to true or false.
 */
#include "core/network/http_ready_probe.h"

namespace dg {

QUrl HttpReadyProbe::readyzUrl(const QString& baseUrl)
{
    // The leading slash replaces the whole path of the base address: a base path of /api/v1 is
    // dropped, not extended.
    return QUrl(baseUrl).resolved(QUrl("/readyz"));
}

Task<bool> HttpReadyProbe::ready(Duration timeout)
{
    auto answer = co_await attempt(http_->send({.url = url_,
                                                .connectTimeout = timeout + 1s,
                                                .sendTimeout = timeout,
                                                .receiveTimeout = timeout,
                                                .totalTimeout = timeout + 1s}));
    // A 204 or a 503 counts as not ready, just like no answer.
    co_return answer && answer->status == 200;
}

} // namespace dg
