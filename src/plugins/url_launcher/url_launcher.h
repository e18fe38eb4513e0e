#pragma once

#include "base/task.h"

#include <QUrl>

namespace dg {

/// The system would as readily run a file or any registered handler: only a web page may leave for the browser.
inline bool isWebAddress(const QUrl& url)
{
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "https" || url.scheme() == "http");
}

class UrlLauncher : public Shared {
public:
    /// Opens a web address in an external application and answers whether it could.
    virtual Task<bool> launch(QUrl url) = 0;
};

} // namespace dg
