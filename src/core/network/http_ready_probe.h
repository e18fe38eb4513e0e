#pragma once

#include "base/http.h"

namespace dg {

/// Asks the service whether it is ready, with no token and past the client's observer.
class HttpReadyProbe : public Shared {
public:
    explicit HttpReadyProbe(QUrl url, std::shared_ptr<HttpClient> http = std::make_shared<HttpClient>())
        : url_(std::move(url)), http_(std::move(http))
    {}

    static QUrl readyzUrl(const QString& baseUrl);

    /// Never fails, and ends at the latest a second after `timeout`.
    Task<bool> ready(Duration timeout);

private:
    QUrl url_;
    std::shared_ptr<HttpClient> http_;
};

} // namespace dg
