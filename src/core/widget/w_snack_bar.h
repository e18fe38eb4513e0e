#pragma once

#include <QString>

#include <optional>

namespace dg {

enum class WSnackBarType { success, warning, danger, info };

struct WSnackBar {
    /// Replaces the message that is showing. An empty or missing text does nothing.
    static void show(const std::optional<QString>& text, WSnackBarType type = WSnackBarType::info);
};

} // namespace dg
