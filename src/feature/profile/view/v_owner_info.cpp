/*
 * Builds the account form, where the name is edited in place while phone and email are rows that
 * lead to their own change screens. The name is bound to the form's controller, but the two
 * contacts are read from the user held by CMain.
 */
#include "feature/profile/view/v_owner_info.h"

#include "core/widget/kit.h"
#include "feature/profile/controller/c_owner_info.h"
#include "feature/profile/profile_route.h"

namespace dg {

using namespace ui;

namespace {

// The value is a property and not a plain string, so a caller can pass a function that works out
// the text when asked.
QWidget* contactRow(const QString& id, Icon symbol, const QString& title, Prop<QString> value, Action onTap)
{
    return pressable(
        {.id = id, .onTap = std::move(onTap)}, BoxStyle{.padding = {0, 10}},
        row({.gap = 14}, {WIconBadge(symbol, WTone::primary, 36),
                          expanded(column({.gap = 2}, {text(title, {.weight = 600}), caption(value, 1)})), chevron()}));
}

QWidget* ownerForm(const std::shared_ptr<COwnerInfo>& c)
{
    const auto session = find<CMain>();
    // Turns a picker of one user field into a function that looks up the session's user on each
    // call. With no user it gives "-" and never runs the picker, which needs a user to read from.
    // The picker and the session pointer are copied in, since the function outlives this call.
    const auto member = [session](auto pick) {
        return [session, pick] { return session->user() ? filledOrDash(pick(*session->user())) : QString("-"); };
    };
    return form(c->formKey,
                column({.gap = 8}, {textField(c->name, {.id = "ownerInfo.name",
                                                        .label = "Nama",
                                                        .icon = icons::person.outlined(),
                                                        .validator = Validation::requiredAs("Nama lengkap"),
                                                        .maxLength = 200}),
                                    space(4),
                                    contactRow("ownerInfo.phone", icons::phone.outlined(), "No Ponsel",
                                               member([](const UserModel& user) { return user.phone.plain(); }),
                                               [] { spawn(ProfileRoute::toChangePhone()); }),
                                    divider(),
                                    contactRow("ownerInfo.email", icons::mailOutline, "Email",
                                               member([](const UserModel& user) { return user.email.plain(); }),
                                               [] { spawn(ProfileRoute::toChangeEmail()); }),
                                    space(16),
                                    WButton({.id = "ownerInfo.save",
                                             .label = "Simpan",
                                             .onTap = [c] { spawn(c->onSave()); },
                                             .loading = whileLoading(c->status)})}));
}

} // namespace

QWidget* VOwnerInfo::build()
{
    const auto c = putOnce<COwnerInfo>();
    return WFormPage("Info Akun", [c] { return ownerForm(c); });
}

} // namespace dg
