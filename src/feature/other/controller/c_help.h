#pragma once

#include "core/controllers/screen_controller.h"
#include "repository/r_settings/r_settings.h"

#include <QUrl>

namespace dg {

/// The support chat number that the service gives, and the way to it.
class CHelp final : public ScreenController {
public:
    void onInit() override { spawn(load()); }
    Task<> load();
    Task<> openWhatsapp();
    static std::optional<QUrl> whatsappUri(const std::optional<QString>& number);

    Observable<std::optional<QString>> contact;
    Observable<Status> status;
    std::function<Task<bool>(QUrl)> launcher;

private:
    std::shared_ptr<RSettings> rSettings_ = find<RSettings>();
};

} // namespace dg
