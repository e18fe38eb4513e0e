/*
 * Keeps the edited copy of one printer, taken from the route argument or else a default one, and
 * the form state around it.
 */
#pragma once

#include "core/controllers/screen_controller.h"
#include "repository/r_device/r_device.h"
#include "ui/form.h"

namespace dg {

class CDeviceEdit final : public ScreenController {
public:
    void onChangePaperSize(PaperSizeModel size);
    void onChangeAutoPrint(bool value);
    Task<bool> onSaveDevice();
    /// With the paper size as it is chosen, saved or not.
    Task<bool> onTestDevice();
    Task<bool> onDeleteDevice();

    // Has to be declared before nameText and address, whose initialisers read it: members are
    // initialised in the order of their declaration.
    Observable<DeviceModel> edited{route()->argument<DeviceModel>().value_or(DeviceModel())};
    FormKey formKey;
    TextController nameText{edited->name.value_or(QString())};
    TextController address{edited->key().value_or(QString())};
    Observable<bool> testing;

private:
    Task<bool> leaveAfter(Task<> change, QString message);

    std::shared_ptr<RDevice> rDevice_ = find<RDevice>();
    Observable<Status> changeStatus_;
};

} // namespace dg
