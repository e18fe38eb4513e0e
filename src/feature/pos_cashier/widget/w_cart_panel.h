#pragma once

#include "feature/pos_cashier/controller/c_pos_cashier.h"
#include "feature/pos_cashier/controller/line_names.h"

class QWidget;

namespace dg {

/// The cart beside the tablet's grid, or the body of the phone's cart page.
QWidget* WCartPanel(const std::shared_ptr<CPosCashier>& cashier, bool showHeader);
QWidget* WCartLine(const std::shared_ptr<CPosCashier>& cashier, const QString& key);
/// The totals of the latest preview, the cart's actions and the pay button.
QWidget* WPreviewSummary(const std::shared_ptr<CPosCashier>& cashier);

/// The rows of the preview's amounts; the desktop leaves the payment fee out.
struct PreviewRow {
    QString label;
    QString amount;
    bool minus = false;
};
std::vector<PreviewRow> previewRows(const PricingPreviewResult& result, bool withPaymentFee);

/// The unit that the line is sold in: its own, else the variation's.
QString unitNameOf(const EnPosCart& line);

} // namespace dg
