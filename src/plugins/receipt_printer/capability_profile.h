#pragma once

#include "base/task.h"

namespace dg {

struct PaperGeometry {
    int dots;
    int characters;
};

/// What a family of printers can fit on a line. The values are those of the profile "default".
struct CapabilityProfile {
    PaperGeometry mm58{372, 32};
    PaperGeometry mm80{558, 48};

    /// Throws for a name that no profile has.
    static Task<CapabilityProfile> load(QString name)
    {
        if (name != "default")
            throw std::invalid_argument("no such capability profile");
        co_return CapabilityProfile();
    }
};

} // namespace dg
