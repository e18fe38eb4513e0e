/*
 * Lays out receipts and test pages as printer bytes. Each helper appends its section to one
 * `EscPosGenerator`, so the order of the calls is the order on paper, and `build` draws a rule
 * between sections. Depending on the field, a missing value prints as a dash or zero, or leaves
 * its line out.
 */
#include "core/printer/en_printer_note.h"

#include "core/utils/formatter.h"
#include "plugins/receipt_printer/esc_pos_generator.h"

namespace dg {
namespace {

constexpr PosStyle centred{PosStyle::centre};

EscPosGenerator startPage(PaperSizeModel paperSize, const CapabilityProfile& profile)
{
    // Any size other than mm80 gets the narrower mm58 layout.
    EscPosGenerator page(paperSize == PaperSizeModel::mm80 ? profile.mm80 : profile.mm58);
    page.reset();
    page.feed(2);
    return page;
}

// A missing amount and a zero one are treated alike, so neither gets a line.
bool counts(const std::optional<Number>& amount)
{
    return amount && double(*amount) != 0;
}

void addStore(EscPosGenerator& page, const EnReceiptData& receipt, const std::optional<QImage>& logo)
{
    const StoreStruckModel& struck = receipt.struck;
    // The logo needs both the switch and a loaded image. The lines below depend on their switch
    // alone, so an address that is switched on but missing prints as "-".
    if (struck.logoStruck.orEmpty() && logo) {
        page.raster(*logo);
        page.feed(1);
    }
    if (struck.nameStruck.orEmpty())
        page.text(receipt.storeName, {PosStyle::centre, true});
    if (struck.addressStruck.orEmpty())
        page.text(receipt.storeAddress.value_or("-"), centred);
    if (struck.emailStruck.orEmpty())
        page.text(receipt.storeEmail.value_or("-"), centred);
    if (struck.phoneStruck.orEmpty())
        page.text(receipt.storePhone.value_or("-"), centred);
}

void addHeader(EscPosGenerator& page, const EnReceiptData& receipt)
{
    // The colon belongs to the value's column, so it does not shift with the length of the label.
    const auto field = [&](const QString& label, const QString& value) { page.row({{label, 5}, {':' + value, 7}}); };
    field("No Transaksi", receipt.number);
    field("Waktu", Formatter::dateTime(receipt.date));
    field("Kasir", receipt.cashier.value_or("-"));
    field("Pelanggan", receipt.customer.value_or("-"));
}

void addItems(EscPosGenerator& page, const std::vector<EnReceiptItem>& items)
{
    int number = 0;
    for (const EnReceiptItem& item : items) {
        page.text(QString::number(++number) + '.' + item.name, {.bold = true});
        // Passing all three values to one `arg` call fills the places in a single pass, so a unit
        // containing "%3" is printed as it stands. Two "pcs" give " 2 pcs X " and the price.
        const QString quantity =
            QString(" %1 %2 X %3")
                .arg(Formatter::qty(item.qty), item.unit.value_or(""), Formatter::currency(item.price, false));
        page.pair(quantity, 7, Formatter::currency(item.subtotal.value_or(0), false));
        if (counts(item.discount))
            page.row({{"  Disc -" + Formatter::currency(item.discount, false)}});
    }
}

void addCharges(EscPosGenerator& page, const EnReceiptData& receipt)
{
    // The sign is put in front of the formatted amount, so deductions are expected as positive
    // numbers.
    const auto charge = [&](const QString& label, const std::optional<Number>& amount, const QString& sign = {}) {
        if (counts(amount))
            page.leftRight(label, sign + Formatter::currency(amount));
    };
    // This counts the receipt's item lines, not the quantities: one item sold three times counts
    // as 1. Unlike the charges below, the subtotal prints even when it is zero.
    page.leftRight(QString("Subtotal %1 Produk").arg(receipt.items.size()), Formatter::currency(receipt.subtotal));
    charge("Pajak", receipt.tax);
    charge("Biaya Layanan", receipt.service);
    charge("Ongkos Kirim", receipt.shipping);
    charge("Biaya Lain", receipt.additional);
    charge("Total Diskon", receipt.discount, "-");
    charge("Diskon Pesanan", receipt.orderDiscount, "-");
    charge("Voucher", receipt.voucher, "-");
}

void addPayments(EscPosGenerator& page, const EnReceiptData& receipt)
{
    // With no payment a single dash stands in for the method. Otherwise each payment prints its
    // own method and amount, and the change follows once for all of them.
    if (receipt.payments.empty())
        page.leftRight("Metode Pembayaran", "-");
    for (const EnReceiptPayment& payment : receipt.payments) {
        page.leftRight("Metode Pembayaran", payment.name);
        page.leftRight("Bayar", Formatter::currency(payment.amount));
    }
    page.leftRight("Kembalian", Formatter::currency(receipt.change));
}

} // namespace

QByteArray EnPrinterNote::build(const EnReceiptData& receipt, PaperSizeModel paperSize,
                                const std::optional<QImage>& logo, const CapabilityProfile& profile)
{
    EscPosGenerator page = startPage(paperSize, profile);
    addStore(page, receipt, logo);
    page.rule();
    addHeader(page, receipt);
    page.rule();
    addItems(page, receipt.items);
    page.rule();
    addCharges(page, receipt);
    page.rule();
    page.leftRight("Total Tagihan", Formatter::currency(receipt.total));
    page.rule();
    addPayments(page, receipt);
    // The blank line belongs to the footer, so a receipt without one does not get it.
    if (const QString& footer = receipt.struck.footerText.orEmpty(); !footer.isEmpty()) {
        page.feed(1);
        page.paragraph(footer, centred);
    }
    page.feed(4);
    return page.bytes();
}

// Starts through the same `startPage` as a receipt, so its rules show whether the chosen paper
// size suits the printer.
QByteArray EnPrinterNote::test(PaperSizeModel paperSize, const CapabilityProfile& profile)
{
    EscPosGenerator page = startPage(paperSize, profile);
    page.rule();
    page.feed(1);
    page.text("Test Print Sukses !!", centred);
    page.text("Kertas " + labelOf(paperSize), centred);
    page.feed(1);
    page.rule();
    page.feed(4);
    return page.bytes();
}

} // namespace dg
