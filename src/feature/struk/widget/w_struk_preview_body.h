#pragma once

class QWidget;

namespace dg {

/// A sample receipt under the choices of the settings page, saved or not.
QWidget* WStrukPreviewBody();

} // namespace dg
