/*
 * Leads the user from the camera permission to a live picture with an aiming frame. The
 * controller's access value picks what the page shows: a spinner, the scanner or one of two
 * refusals. Once access is granted, the scanner starts the registered camera and passes each
 * capture to the controller's onDetect.
 */
#include "feature/main/view/v_scan_barcode.h"

#include "core/widget/kit.h"
#include "feature/main/controller/c_scan_barcode.h"
#include "feature/main/widget/camera.h"

#include <QPainter>

namespace dg {

using namespace ui;

namespace {

QWidget* aimingFrame()
{
    // The 2 wide pen is centred on its path, so half of it falls outside. Moving each edge in by 1
    // draws the path at 258 by 158 and keeps the whole line within the 260 by 160 canvas.
    return canvas({.size = {260, 160}}, [](QPainter& painter, const QRectF& bounds) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colors::white, 2));
        painter.drawRoundedRect(bounds.adjusted(1, 1, -1, -1), 12, 12);
    });
}

QWidget* scanner(const std::shared_ptr<CScanBarcode>& c)
{
    // A camera is optional. Without a registered one NoCamera takes its place, so the code below
    // has a single path: start returns null and the placeholder shows "unavailable".
    const auto camera = tryFind<CameraScanner>();
    const std::shared_ptr<CameraScanner> used = camera ? camera : std::make_shared<NoCamera>();
    // This has to run before errorName is read, since that name tells why start failed.
    QWidget* live = used->start([c](std::vector<std::optional<QString>> values) { c->onDetect(values); });
    auto* behind = live ? live
                        : WPlaceholder({.message = "Kamera tidak bisa dibuka (" + used->errorName() + ").",
                                        .icon = icons::noPhotography.outlined()});
    return stack({behind, floating(Qt::AlignCenter, 0, aimingFrame())});
}

} // namespace

QWidget* VScanBarcode::build()
{
    const auto c = putOnce<CScanBarcode>();
    return page({.title = "Scan Barcode"},
                keyed([c] { return c->access(); },
                      [c](CameraAccess access) -> QWidget* {
                          // Each case returns its own content except permanentlyDenied, which
                          // breaks out to the column below. After a plain refusal the permission
                          // can be requested again; after a permanent one the page offers the
                          // settings instead of a retry.
                          switch (access) {
                          case CameraAccess::checking: return padded(24, spinner());
                          case CameraAccess::granted: return scanner(c);
                          case CameraAccess::denied:
                              return WPlaceholder({.message = "Izin kamera dibutuhkan untuk memindai barcode.",
                                                   .icon = icons::noPhotography.outlined(),
                                                   .onRetry = [c] { spawn(c->checkPermission()); }});
                          case CameraAccess::permanentlyDenied: break;
                          }
                          return column(
                              {.gap = 8, .align = Align::center, .justify = Justify::center},
                              {WPlaceholder({.message = "Izin kamera ditolak. Aktifkan izin kamera di pengaturan "
                                                        "aplikasi.",
                                             .icon = icons::noPhotography.outlined()}),
                               aligned(Qt::AlignHCenter, filledButton({.label = "Buka Pengaturan",
                                                                       .onTap = [c] { c->openSettings(); }}))});
                      }));
}

} // namespace dg
