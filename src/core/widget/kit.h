#pragma once

// What nearly every page needs.

#include "core/utils/formatter.h"
#include "core/utils/responsive.h"
#include "core/utils/validator.h"
#include "core/widget/confirm_dialog.h"
#include "core/widget/confirm_sheet.h"
#include "core/widget/search_picker.h"
#include "core/widget/w_paged_list.h"
#include "core/widget/w_snack_bar.h"
#include "core/widget/w_ui.h"
