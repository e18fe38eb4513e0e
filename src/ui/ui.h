#pragma once

// The whole toolkit, for pages.

#include "ui/animation.h"
#include "ui/button.h"
#include "ui/choice.h"
#include "ui/controller.h"
#include "ui/date_picker.h"
#include "ui/dynamic.h"
#include "ui/field.h"
#include "ui/focus.h"
#include "ui/layout.h"
#include "ui/overlay.h"
#include "ui/page.h"
#include "ui/picture.h"
#include "ui/progress.h"
#include "ui/scroll.h"
#include "ui/text.h"
