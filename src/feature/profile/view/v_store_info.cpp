/*
 * Shows the store form once its data is there, a spinner while it is pending and a message with a
 * retry when loading failed. The controller's status picks between these three, while the form's
 * save button follows the separate saving() flag. The same controller serves the retry and the
 * form, so both work on the same texts.
 */
#include "feature/profile/view/v_store_info.h"

#include "core/widget/kit.h"
#include "feature/profile/controller/c_store_info.h"

namespace dg {

using namespace ui;

namespace {

// Expects to be built when the status is neither pending nor an error. Name and address use the
// controller's own validators, phone and email the general ones.
QWidget* storeForm(const std::shared_ptr<CStoreInfo>& c)
{
    return form(c->formKey,
                column({.gap = 12}, {textField(c->name, {.id = "storeInfo.name",
                                                         .label = "Nama Toko",
                                                         .icon = icons::storefront.outlined(),
                                                         .validator = CStoreInfo::validateName,
                                                         .maxLength = 200}),
                                     textField(c->address, {.id = "storeInfo.address",
                                                            .label = "Alamat",
                                                            .icon = icons::home.outlined(),
                                                            .validator = CStoreInfo::validateAddress,
                                                            .maxLength = 500,
                                                            .minLines = 3,
                                                            .maxLines = 3}),
                                     textField(c->phone, {.id = "storeInfo.phone",
                                                          .label = "No Telepon Toko",
                                                          .icon = icons::phone.outlined(),
                                                          .validator = Validation::requiredAs("No telepon")}),
                                     textField(c->email, {.id = "storeInfo.email",
                                                          .label = "Email Toko",
                                                          .icon = icons::mailOutline,
                                                          .validator = Validation::email}),
                                     space(8),
                                     WButton({.id = "storeInfo.save",
                                              .label = "Simpan",
                                              .onTap = [c] { spawn(c->onSave()); },
                                              .loading = [c] { return c->saving(); }})}));
}

} // namespace

QWidget* VStoreInfo::build()
{
    const auto c = putOnce<CStoreInfo>();
    return WFormPage("Info Toko", [c] {
        // The first function supplies the status and the second builds the content for it. The
        // return type is written out because a lambda without one needs the same type from each
        // return.
        return keyed([c] { return c->status(); },
                     [c](const Status& now) -> QWidget* {
                         if (now.isPending())
                             return padded(24, spinner());
                         // An error without a message falls back to the fixed text, so the
                         // placeholder is not left blank. Retry calls load() on the controller
                         // already held here.
                         if (now.isError())
                             return WPlaceholder(
                                 {.message = now.message().isEmpty() ? "Gagal memuat info toko" : now.message(),
                                  .icon = icons::cloudOff.outlined(),
                                  .onRetry = [c] { spawn(c->load()); }});
                         // Reached by any status that is neither pending nor an error, not by
                         // success alone.
                         return storeForm(c);
                     });
    });
}

} // namespace dg
