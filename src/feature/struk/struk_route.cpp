/*
 * Binds each receipt path to the view that is built for it.
 */
#include "feature/struk/struk_route.h"

#include "feature/struk/view/v_struk_preview.h"
#include "feature/struk/view/v_struk_setting.h"

namespace dg {

RouteList StrukRoute::routes()
{
    return {ui::routeTo<VStrukSetting>(setting), ui::routeTo<VStrukPreview>(preview)};
}

} // namespace dg
