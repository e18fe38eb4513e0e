/*
 * Hands web addresses to the desktop's URL handler and answers false for others without calling
 * it.
 */
#include "plugins/url_launcher/browser_launcher.h"

#include <QDesktopServices>

namespace dg {

Task<bool> BrowserLauncher::launch(QUrl url)
{
    return ready(isWebAddress(url) && QDesktopServices::openUrl(url));
}

} // namespace dg
