#pragma once

#include "base/observable.h"
#include "base/shared.h"

namespace dg {

/// The user's choices that the screens follow: still pictures instead of animations, and larger text.
class SystemSettings : public Shared {
public:
    /// Asks the system again; the engine does so at the start and whenever the system says that a setting changed.
    virtual void reload() = 0;

    Observable<bool> reduceMotion;
    /// How much larger than usual the user wants text: 1 is the usual size.
    Observable<double> textScale{1.0};
};

/// This system's. The engine reads them before the application starts.
std::shared_ptr<SystemSettings> systemSettings();

} // namespace dg
