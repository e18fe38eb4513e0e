/*
 * Shows the sample receipt as a page of its own.
 */
#include "feature/struk/view/v_struk_preview.h"

#include "feature/struk/widget/w_struk_preview_body.h"
#include "ui/page.h"

namespace dg {

QWidget* VStrukPreview::build()
{
    return ui::page({.title = "Preview Struk"}, WStrukPreviewBody());
}

} // namespace dg
