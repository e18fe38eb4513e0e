#pragma once

#include "base/sqlite.h"

namespace dg {

enum class DeviceTypeModel { wlan, bluetooth };
enum class PaperSizeModel { mm58, mm80 };

/// "58 mm"
QString labelOf(PaperSizeModel size);

/// The registered receipt printer.
struct DeviceModel {
    QString id;
    std::optional<QString> ip;
    std::optional<QString> name;
    bool autoPrint = false;
    std::optional<QString> btAddress;
    DeviceTypeModel type = DeviceTypeModel::wlan;
    PaperSizeModel paperSize = PaperSizeModel::mm58;

    /// The address that tells one printer from another.
    const std::optional<QString>& key() const { return type == DeviceTypeModel::wlan ? ip : btAddress; }

    static DeviceModel fromRow(const SqlRow& row);
    /// The columns in the order of the members.
    SqlValues toRow() const;

    bool operator==(const DeviceModel&) const = default;
};

} // namespace dg
