#include "plugins/url_launcher/browser_launcher.h"

#include <QDesktopServices>

namespace dg {

Task<bool> BrowserLauncher::launch(QUrl url)
{
    // The system would as readily run a file or any registered handler.
    const bool isWeb = url.isValid() && !url.host().isEmpty() && (url.scheme() == "https" || url.scheme() == "http");
    return ready(isWeb && QDesktopServices::openUrl(url));
}

} // namespace dg
