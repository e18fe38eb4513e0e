#pragma once

#include "engine/client/app_engine.h"

namespace dg {

void RegisterNativePlugins(AppEngine& engine);

} // namespace dg
