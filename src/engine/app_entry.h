#pragma once

#include "plugins/plugins.h"

#include <QStringList>

class QWidget;

namespace dg {

/// What the engine hands to the application library. Its assets are reached as "assets:logo.png".
struct AppContext {
    Plugins plugins;
    QStringList arguments;
    /// Where the application keeps its files. It may not exist yet.
    QString supportDirectory;
    /// The application adds its one widget to this widget's layout, and ends when that widget is deleted.
    QWidget* view = nullptr;
};

} // namespace dg

/// Called once, after the plug-ins are registered and before the first frame.
extern "C" Q_DECL_EXPORT void appMain(const dg::AppContext& context);
