/*
 * Declares the launcher that opens web addresses through the desktop.
 */
#pragma once

#include "plugins/url_launcher/url_launcher.h"

namespace dg {

class BrowserLauncher final : public UrlLauncher {
public:
    Task<bool> launch(QUrl url) override;
};

} // namespace dg
