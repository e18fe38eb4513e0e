#pragma once

#include "feature/pos_cashier/controller/c_pos_cashier.h"
#include "ui/icons.h"
#include "ui/palette.h"
#include "ui/prop.h"

class QWidget;

/// What the phone's and the desktop's carts are both made of.
namespace dg::carts {

/// What a line's row shows of it, without copying the line: its quantity and its unit.
struct LineLook {
    int qty = 0;
    QString unit;

    bool operator==(const LineLook&) const = default;
};

std::optional<LineLook> lookOf(const std::shared_ptr<CPosCashier>& c, const QString& key);
std::optional<EnPosCart> lineOf(const std::shared_ptr<CPosCashier>& c, const QString& key);
QStringList keysOf(const std::vector<EnPosCart>& lines);

/// The row of a line, brought into view whenever a scan or a tap adds or raises that line.
QWidget* revealedLine(const std::shared_ptr<CPosCashier>& c, const QString& key, QWidget* row);

QWidget* resumedStrip();
/// The figures of the preview, with its loading and failed states.
QWidget* totalsBlock(const std::shared_ptr<CPosCashier>& c, bool withPaymentFee, bool withGrandTotal);
QWidget* actionTile(ui::Icon symbol, const QString& label, const QString& id, std::function<bool()> enabled,
                    std::function<bool()> marked, ui::Action onTap, QColor color = ui::colors::ink);

/// What a layout calls the cart's four actions, and the prefix of their names.
struct ActionWords {
    QString prefix;
    QString costs;
    QString clear;
    QColor clearColor = ui::colors::ink;
    /// The sheet that asks before the cart is cleared.
    QString clearTitle;
    QString clearConfirm = "Lanjutkan";
};

/// Discount, other costs, hold and clear: a row of tiles.
QWidget* actionTiles(const std::shared_ptr<CPosCashier>& c, const ActionWords& words);

} // namespace dg::carts
