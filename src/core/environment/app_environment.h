#pragma once

#include "base/http.h"
#include "core/build/build_config.h"
#include "plugins/plugins.h"

namespace dg {

/// What the application is started with. It is registered in the locator, for the screens that need a plug-in.
struct AppEnvironment {
    Plugins plugins;
    QString supportDirectory;
    BuildConfig config = BuildConfig::current();
    /// Where backups of the offline queue go, if not to the user's documents.
    std::optional<QString> exportDirectory;
    /// How the service is reached, if not straight over the network: the soak watches what leaves.
    std::shared_ptr<HttpClient> http;
};

} // namespace dg
