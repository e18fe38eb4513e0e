/*
 * Builds a scrolling menu page with one tappable row for each entry, in the order given. An empty
 * list gives a page with its title and no rows.
 */
#include "feature/other/widget/w_menu_list.h"

#include "core/widget/kit.h"

namespace dg {

using namespace ui;

QWidget* WMenuPage(const QString& title, const std::vector<WMenuEntry>& entries)
{
    Children rows;
    for (const WMenuEntry& entry : entries) {
        rows.push_back(WPanel({.padding = {16, 12}, .onTap = entry.onTap},
                              row({.gap = 14}, {WIconBadge(entry.icon, WTone::primary, 36),
                                                expanded(text(entry.title, {.size = 15, .weight = 600})), chevron()})));
    }
    return page({.title = title}, scrollView({.padding = 16}, WMaxWidth(720, column({.gap = 8}, rows))));
}

} // namespace dg
