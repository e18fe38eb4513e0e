/*
 * Opens addresses through the launcher plugin, answering false without one, and builds addresses
 * on the configured site.
 */
#include "feature/shared/open_external.h"

#include "core/environment/app_environment.h"
#include "plugins/url_launcher/url_launcher.h"
#include "ui/locator.h"

namespace dg {

Task<bool> openExternal(QUrl address)
{
    const auto launcher = find<AppEnvironment>()->plugins.urlLauncher;
    if (!launcher)
        co_return false;
    co_return co_await launcher->launch(std::move(address));
}

QUrl sitePage(const QString& path)
{
    // Joined as they stand, so path brings its own leading slash.
    return QUrl(find<AppEnvironment>()->config.siteOrigin + path);
}

} // namespace dg
