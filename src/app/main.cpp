/*
 * Builds the application's widget, places it in the given view and opens its first page.
 */
#include "app/dagangora_app.h"
#include "engine/app_entry.h"

#include <QLayout>

void appMain(const dg::AppContext& context)
{
    auto* app = new dg::DagangoraApp({.plugins = context.plugins, .supportDirectory = context.supportDirectory});
    context.view->layout()->addWidget(app);
    app->start();
}
