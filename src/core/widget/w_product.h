#pragma once

#include "base/number.h"

class QWidget;

namespace dg {

/// The first character of the trimmed name, in upper case.
QString initialOf(const QString& name);

struct WProductThumbOptions {
    QString name;
    QString imageUrl;
    /// 0 fills the room that it is given.
    int size = 0;
    double radius = 8;
    /// Room kept clear above the initial, for a mark that sits in the top corner.
    int clearAbove = 0;
};

/// The product's picture, or its initial while there is none.
QWidget* WProductThumb(const WProductThumbOptions& options);

QWidget* WStockPill(Number qty, const QString& unit = {}, const QString& label = "Stok ");

} // namespace dg
