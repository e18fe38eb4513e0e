#pragma once

#include <QString>

namespace dg {

/// The constants of this build, from its CMake settings.
struct BuildConfig {
    QString serviceOrigin;
    QString siteOrigin;
    QString chatPrefix;
    /// Built for the sandbox: the position is a fixed one, and the printer search stays on loopback.
    bool sandbox = false;

    static BuildConfig current();
};

} // namespace dg
