#pragma once

#include "base/clock.h"
#include "ui/dynamic.h"
#include "ui/form.h"

namespace dg {

class CPosCashier;

/// The phone's and tablet's search: a name, an SKU, or a barcode typed or scanned.
class VPosSearch final : public ui::View {
public:
    VPosSearch();

    QWidget* build() override;

private:
    void changed(const QString& text);
    void apply(const QString& text);
    Task<> submit(QString text);

    std::shared_ptr<CPosCashier> cashier_;
    TextController field_;
    Timer debounce_;
};

} // namespace dg
