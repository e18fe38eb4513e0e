#pragma once

#include "feature/pos_cashier/controller/c_pos_cashier.h"

class QWidget;

namespace dg {

/// "Rp 5.000 – 12.000" for a range, one price for a single one, the text itself where it holds no numbers.
QString formatPriceText(const QString& text);
QString productPriceText(const ProductModel& product);

/// Adds the product, or lets the cashier choose among its variations.
void deskPick(const std::shared_ptr<CPosCashier>& cashier, const ProductModel& product);

/// A product tile of the phone and tablet grid, with the quantity in the cart over its picture.
QWidget* WProductCard(const ProductModel& product, std::function<int()> qty, std::function<void()> onTap);
/// The grid of the phone and tablet cashier.
QWidget* WPosProductGrid(const std::shared_ptr<CPosCashier>& cashier, bool tablet);

enum class DeskStock { untracked, out, low, ok };

/// The range with the currency on both bounds.
QString deskPrice(const QString& text);
DeskStock deskStock(const ProductModel& product);
/// The first letters of the first two words.
QString deskInitials(const std::optional<QString>& name);
/// False for the service's placeholder picture.
bool deskHasImage(const std::optional<QString>& url);

QWidget* WDeskProductCard(const ProductModel& product, std::function<int()> qty, std::function<void()> onTap);
QWidget* WDeskProductGrid(const std::shared_ptr<CPosCashier>& cashier);
QWidget* WDeskCategoryBar(const std::shared_ptr<CPosCashier>& cashier);

} // namespace dg
