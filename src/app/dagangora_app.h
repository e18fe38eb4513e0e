#pragma once

#include "core/environment/app_environment.h"
#include "ui/root.h"

namespace dg {

/// The services, which must be there before the first page and outlast the last.
struct AppServices {
    explicit AppServices(const AppEnvironment& environment);
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;
    ~AppServices();
};

/// The whole application as one widget.
class DagangoraApp final : private AppServices, public ui::Root {
public:
    explicit DagangoraApp(const AppEnvironment& environment);

    /// Opens the splash page.
    void start();

protected:
    void changeEvent(QEvent* event) override;

private:
    bool wasMinimized_ = false;
};

} // namespace dg
