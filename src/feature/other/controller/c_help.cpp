/*
 * Loads the support contact and turns it into a chat link that opens outside the app.
 */
#include "feature/other/controller/c_help.h"

#include "core/environment/app_environment.h"
#include "core/utils/formatter.h"
#include "core/widget/w_snack_bar.h"
#include "feature/shared/open_external.h"

namespace dg {

Task<> CHelp::load()
{
    // The contact is replaced only when an answer came, so a failed reload keeps the earlier one.
    if (auto answer = co_await track(status, rSettings_->getContactSupport()))
        contact = std::move(*answer);
}

std::optional<QUrl> CHelp::whatsappUri(const std::optional<QString>& number)
{
    QString digits = Formatter::digits(number.value_or(""));
    if (digits.isEmpty())
        return std::nullopt;
    // A leading 0 gives way to the country code: 0812 becomes 62812. Other numbers keep their
    // digits as they are.
    if (digits.startsWith(u'0'))
        digits = "62" + digits.mid(1);
    return QUrl(find<AppEnvironment>()->config.chatPrefix + digits);
}

Task<> CHelp::openWhatsapp()
{
    const auto link = whatsappUri(contact());
    if (!link)
        co_return;
    const auto launch = launcher ? launcher : openExternal;
    auto opened = co_await attempt(launch(*link));
    // An exception and a plain false from the launcher end in the same notice.
    if (!opened || !*opened.value)
        WSnackBar::show("Tidak dapat membuka WhatsApp.", WSnackBarType::danger);
}

} // namespace dg
