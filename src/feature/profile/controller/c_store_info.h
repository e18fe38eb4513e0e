#pragma once

#include "base/json.h"
#include "core/controllers/screen_controller.h"
#include "feature/shared/c_main.h"
#include "repository/r_settings/r_settings.h"
#include "ui/form.h"

namespace dg {

/// The store's name, address and contacts. The detail holds more than these, and it all goes back as it came, except
/// the payment gateway's keys, which are not this page's to send.
class CStoreInfo final : public ScreenController {
public:
    void onInit() override { spawn(load()); }
    Task<> load();
    Json body() const;
    Task<bool> onSave();

    static std::optional<QString> validateName(const QString& value);
    static std::optional<QString> validateAddress(const QString& value);

    FormKey formKey;
    TextController name;
    TextController address;
    TextController phone;
    TextController email;
    Observable<Status> status;
    Observable<bool> saving;
    /// As last loaded. It holds the gateway's secrets, so it is never written to a log.
    std::optional<Json> detail;

private:
    Task<Json> fetch(QString storeId);

    std::shared_ptr<RSettings> rSettings_ = find<RSettings>();
    std::shared_ptr<CMain> oMain_ = find<CMain>();
};

} // namespace dg
