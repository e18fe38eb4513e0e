/*
 * Ties the life of the services to the application's one widget: they are registered first, then
 * the window, its palette and its listeners are set up, and start opens the splash page. Changes
 * of the application's state and of the window's minimised state both end at the sync worker.
 */
#include "app/dagangora_app.h"

#include "app/routes/base_route.h"
#include "app/routes/main_binding.h"
#include "core/offline/sync_worker.h"
#include "core/themes/theme_main.h"
#include "engine/system_settings.h"
#include "feature/main/main_route.h"
#include "ui/accessibility.h"
#include "ui/locator.h"

#include <QApplication>

namespace dg {

AppServices::AppServices(const AppEnvironment& environment)
{
    MainBinding::dependencies(environment);
}

AppServices::~AppServices()
{
    MainBinding::release();
}

// AppServices is the first base, so the services exist before Root is built and are released only
// after Root is gone.
DagangoraApp::DagangoraApp(const AppEnvironment& environment) : AppServices(environment), Root(BaseRoute::route())
{
    setWindowTitle("Dagangora");
    QApplication::setPalette(ThemeMain::light());
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [](Qt::ApplicationState state) { dg::find<SyncWorker>()->didChangeAppLifecycleState(state); });
    if (const auto& settings = environment.plugins.systemSettings) {
        watch(this, [settings] {
            ui::setReduceMotion(settings->reduceMotion());
            ui::setTextScale(settings->textScale());
        });
    }
}

void DagangoraApp::start()
{
    Navigator::reset(MainRoute::splash);
}

// A desktop application is only ever active or not; being minimised is what comes closest to being sent away.
void DagangoraApp::changeEvent(QEvent* event)
{
    Root::changeEvent(event);
    // Going from normal to maximised compares false with false and is dropped.
    if (event->type() != QEvent::WindowStateChange || std::exchange(wasMinimized_, isMinimized()) == isMinimized())
        return;
    dg::find<SyncWorker>()->didChangeAppLifecycleState(isMinimized() ? Qt::ApplicationHidden : Qt::ApplicationActive);
}

} // namespace dg
