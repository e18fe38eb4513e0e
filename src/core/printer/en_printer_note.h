#pragma once

#include "plugins/receipt_printer/capability_profile.h"
#include "repository/r_device/model/device_model.h"
#include "repository/r_report/entities/en_receipt_data.h"

#include <QImage>

namespace dg {

/// Lays a receipt or the test page out as the bytes that a printer takes.
class EnPrinterNote {
public:
    static QByteArray build(const EnReceiptData& receipt, PaperSizeModel paperSize,
                            const std::optional<QImage>& logo = {}, const CapabilityProfile& profile = {});
    static QByteArray test(PaperSizeModel paperSize, const CapabilityProfile& profile = {});
};

} // namespace dg
