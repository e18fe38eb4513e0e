#include "feature/pos_cashier/controller/line_names.h"

namespace dg {

QString variationNameOf(const EnPosCart& line)
{
    // "-" names the only variation of a product; and a product found by its barcode already carries the variation's
    // name in its own, which is not said twice.
    const QString name = line.variation.name.orEmpty().trimmed();
    const QString product = line.product.name.orEmpty().trimmed();
    return name == "-" || name == product || product.endsWith(u' ' + name) ? QString() : name;
}

QString lineNameOf(const EnPosCart& line)
{
    const QString name = line.product.name.plain().value_or("-");
    const QString variation = variationNameOf(line);
    return variation.isEmpty() ? name : name + u' ' + variation;
}

} // namespace dg
