/*
 * Edits a copy of a device and writes it back or deletes it through RDevice. Saving and deleting
 * share changeStatus_, so neither starts while the other is running, and both finish in
 * leaveAfter(). The test print has a flag of its own and leaves the page open.
 */
#include "feature/device/controller/c_device_edit.h"

#include "core/printer/print_receipt.h"
#include "core/widget/w_snack_bar.h"

namespace dg {

void CDeviceEdit::onChangePaperSize(PaperSizeModel size)
{
    edited.update([size](DeviceModel& device) { device.paperSize = size; });
}

void CDeviceEdit::onChangeAutoPrint(bool value)
{
    edited.update([value](DeviceModel& device) { device.autoPrint = value; });
}

Task<bool> CDeviceEdit::onSaveDevice()
{
    // A second press would write again and say so twice.
    if (changeStatus_->isLoading() || !formKey.validate())
        return ready(false);
    // Paper size and automatic printing reach `edited` at once, but the name only here, so a test
    // print before the first save still carries the earlier name.
    edited.update([this](DeviceModel& device) { device.name = nameText.trimmed(); });
    return leaveAfter(rDevice_->updateDevice(edited()), "Berhasil mengatur perangkat");
}

Task<bool> CDeviceEdit::onDeleteDevice()
{
    if (changeStatus_->isLoading())
        return ready(false);
    return leaveAfter(rDevice_->deleteDevice(edited()), "Berhasil menghapus perangkat");
}

Task<bool> CDeviceEdit::leaveAfter(Task<> change, QString message)
{
    if (!co_await submit(changeStatus_, std::move(change)))
        co_return false;
    WSnackBar::show(message, WSnackBarType::success);
    route()->close(true);
    co_return true;
}

Task<bool> CDeviceEdit::onTestDevice()
{
    if (testing())
        co_return false;
    testing = true;
    // attempt() hands a failure back as an outcome, so the reset of `testing` below runs either
    // way.
    const auto outcome = co_await attempt(printTestPage(edited()));
    testing = false;
    if (outcome)
        WSnackBar::show("Test print terkirim", WSnackBarType::success);
    else
        WSnackBar::show(outcome.failedWith<Failure>() ? messageOf(outcome.error) : "Gagal mengirim data ke printer",
                        WSnackBarType::danger);
    co_return bool(outcome);
}

} // namespace dg
