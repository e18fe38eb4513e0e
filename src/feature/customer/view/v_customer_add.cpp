/*
 * Builds the form for a new customer and ties its fields to the text controllers, the gender and
 * the save status of a CCustomerAdd. The page puts that controller in place, gives it the callback
 * from the route argument, and then builds the form around it. The button spawns onSave(), and the
 * same save status drives its loading state.
 */
#include "feature/customer/view/v_customer_add.h"

#include "core/widget/kit.h"
#include "feature/customer/controller/c_customer_add.h"
#include "feature/customer/customer_route.h"
#include "feature/customer/widget/w_labeled.h"

namespace dg {

using namespace ui;

namespace {

QWidget* customerForm(const std::shared_ptr<CCustomerAdd>& c)
{
    auto* name = textField(c->nameText, {.id = "customerAdd.name",
                                         .hint = "Contoh: Ratna",
                                         .validator = Validation::requiredAs("Nama pelanggan"),
                                         .autofocus = true,
                                         .maxLength = 50});
    // The segment index is cast straight to CustomerGender and back, so the labels have to stand
    // in the order of the enum's values.
    auto* gender = segmented(
        {{"Pria"}, {"Wanita"}}, [c] { return int(c->gender()); },
        [c](int index) { c->gender = CustomerGender(index); });
    auto* phone = textField(
        c->phoneText,
        {.id = "customerAdd.phone", .hint = "628XX XXX XXX", .validator = Validation::phone, .digitsOnly = true});
    auto* email = textField(
        c->emailText, {.id = "customerAdd.email", .hint = "nama@contoh.com", .validator = CCustomerAdd::validateEmail});
    // Typing stops at nikLength, 16 characters; the hint repeats that number as plain text and has
    // to be changed along with it.
    auto* nik = textField(c->nikText, {.id = "customerAdd.nik",
                                       .hint = "16 digit NIK",
                                       .validator = CCustomerAdd::validateNik,
                                       .digitsOnly = true,
                                       .maxLength = CCustomerAdd::nikLength});
    auto* address =
        textField(c->addressText, {.id = "customerAdd.address", .hint = "Tulis alamat", .minLines = 2, .maxLines = 4});

    // The required flag only draws the star. What checks the field is its validator, so the two
    // have to be changed together.
    return form(c->formKey, column({}, {WLabeled({.label = "Nama Pelanggan", .required = true}, name),
                                        WLabeled({.label = "Jenis Kelamin"}, gender),
                                        WLabeled({.label = "No Ponsel", .required = true}, phone),
                                        WLabeled({.label = "Email"}, email), WLabeled({.label = "NIK"}, nik),
                                        WLabeled({.label = "Alamat", .gap = 0}, address), space(24),
                                        WButton({.id = "customerAdd.save",
                                                 .label = "Simpan",
                                                 .onTap = [c] { spawn(c->onSave()); },
                                                 .loading = whileLoading(c->saveStatus)})}));
}

} // namespace

QWidget* VCustomerAdd::build()
{
    const auto c = putOwn<CCustomerAdd>();
    // Opened without arguments, the page falls back to a default CustomerAddArgs, whose callback
    // is an empty std::function.
    c->savedAfterLeaving = route()->argument<CustomerAddArgs>().value_or(CustomerAddArgs()).savedAfterLeaving;
    return WFormPage("Tambah Pelanggan", [c] { return customerForm(c); });
}

} // namespace dg
