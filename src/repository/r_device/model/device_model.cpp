/*
 * Converts the printer record to and from its database row, and gives the paper size as display
 * text. Both directions must use the same words for the enums.
 */
#include "repository/r_device/model/device_model.h"

namespace dg {

QString labelOf(PaperSizeModel size)
{
    return size == PaperSizeModel::mm80 ? "80 mm" : "58 mm";
}

// Never rejects an enum text: an unknown or non-text type becomes wlan, and such a paper size
// becomes mm58. A null auto_print counts as 0, thus off; any other number than 0 is on.
DeviceModel DeviceModel::fromRow(const SqlRow& row)
{
    const auto holds = [&](const char* column, const char* name) {
        return row[column].isText() && row[column].utf8() == name;
    };
    return {.id = row["id"].text(),
            .ip = row["ip"].optionalText(),
            .name = row["name"].optionalText(),
            .autoPrint = row["auto_print"].optionalInteger().value_or(0) != 0,
            .btAddress = row["bt_address"].optionalText(),
            .type = holds("type", "bluetooth") ? DeviceTypeModel::bluetooth : DeviceTypeModel::wlan,
            .paperSize = holds("paper_size", "mm80") ? PaperSizeModel::mm80 : PaperSizeModel::mm58};
}

SqlValues DeviceModel::toRow() const
{
    return {id,
            ip,
            name,
            autoPrint ? 1 : 0,
            btAddress,
            type == DeviceTypeModel::bluetooth ? "bluetooth" : "wlan",
            paperSize == PaperSizeModel::mm80 ? "mm80" : "mm58"};
}

} // namespace dg
