#pragma once

#include "core/controllers/screen_controller.h"
#include "repository/r_crm/r_crm.h"
#include "ui/form.h"

namespace dg {

/// Closes its page with true once the customer is stored, on the service or on the device.
class CCustomerAdd final : public ScreenController {
public:
    static constexpr int nikLength = 16;

    static std::optional<QString> validateEmail(const QString& email);
    static std::optional<QString> validateNik(const QString& nik);

    EnCreateCustomerParam param() const;
    Task<bool> onSave();

    FormKey formKey;
    TextController nameText;
    TextController phoneText;
    TextController emailText;
    TextController nikText;
    TextController addressText;
    Observable<CustomerGender> gender{CustomerGender::pria};
    Observable<Status> saveStatus;
    std::function<void()> savedAfterLeaving;

private:
    Task<> store(EnCreateCustomerParam customer);

    std::shared_ptr<RCrm> rCrm_ = find<RCrm>();
};

} // namespace dg
