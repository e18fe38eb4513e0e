#include "engine/system_settings.h"

namespace dg {
namespace {

/// A desktop's larger text reaches Qt through the fonts' resolution already, and Qt 6.4 has no reliable reading of its
/// choice about animations; so the screens move, at the usual size.
class DesktopSettings final : public SystemSettings {
public:
    void reload() override {}
};

} // namespace

std::shared_ptr<SystemSettings> systemSettings()
{
    return std::make_shared<DesktopSettings>();
}

} // namespace dg
