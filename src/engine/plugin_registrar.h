#pragma once

#include "plugins/plugins.h"

#include <QString>

/// Where a plug-in puts itself for the application.
struct EmbedderPluginRegistrar {
    dg::Plugins plugins;
    QString supportDirectory;
};
