/*
 * Shows the help page: the controller loads the support contact, and the page then draws either a
 * notice that there is none or a card that opens the chat.
 */
#include "feature/other/view/v_help.h"

#include "core/widget/kit.h"
#include "feature/other/controller/c_help.h"

namespace dg {

using namespace ui;

namespace {

QWidget* helpContent(const std::shared_ptr<CHelp>& c)
{
    // Loading can succeed and still give no contact, so this is checked apart from the status. The
    // card below dereferences the contact and needs this early return.
    if (!c->contact())
        return WPlaceholder(
            {.message = "Kontak bantuan belum tersedia. Hubungi admin toko Anda.", .icon = icons::supportAgent});
    auto* chat = WPanel(
        {.id = "help.whatsapp", .padding = {16, 12}, .onTap = [c] { spawn(c->openWhatsapp()); }},
        row({.gap = 14},
            {WIconBadge(icons::chat.outlined(), WTone::success, 40),
             expanded(column({.gap = 2}, {text("WhatsApp - Bantuan", {.weight = 700}), caption(*c->contact(), 1)})),
             chevron()}));
    return scrollView(
        {.padding = 24},
        WMaxWidth(480, column({.gap = 12},
                              {aligned(Qt::AlignHCenter, WIconBadge(icons::supportAgent, WTone::primary, 112)),
                               space(4), text("Ada kendala?", {.size = 20, .weight = 700, .align = Qt::AlignHCenter}),
                               text("Hubungi kami melalui pesan WhatsApp, kami siap membantu!",
                                    {.color = colors::muted, .align = Qt::AlignHCenter}),
                               space(8), chat})));
}

} // namespace

QWidget* VHelp::build()
{
    const auto c = putOnce<CHelp>();
    // The second argument runs the load again. The content sits in a dynamic of its own, so it is
    // redrawn when the contact changes after the first load.
    auto* body =
        whenLoaded(c->status, [c] { spawn(c->load()); }, [c] { return dynamic([c] { return helpContent(c); }); });
    return page({.title = "Bantuan"}, body);
}

} // namespace dg
