/*
 * Checks the bytes that receipts and test pages send to an ESC/POS printer. Most tests build a
 * receipt or single rows, then reduce the bytes to plain text with textsOf() to compare wording,
 * order and line breaks. What that reduction throws away, such as position, alignment, bold and
 * logo dots, is compared as raw hex. Widths come from the paper profile, so many cases run on 58
 * mm and 80 mm alike.
 */
#include "core/printer/en_printer_note.h"
#include "plugins/receipt_printer/esc_pos_generator.h"
#include "support/waiting.h"

namespace dg::test {
namespace {

using enum PaperSizeModel;

// fromHex() skips characters that are not hex digits, so the spaces between commands are only for
// reading.
QByteArray hex(const char* digits)
{
    return QByteArray::fromHex(digits);
}

// Sets only what the tests share. The store name stays off the paper until struck.nameStruck is
// set.
EnReceiptData bareReceipt()
{
    return {.storeName = "Toko", .number = "TRX-1", .date = QDateTime({2026, 3, 6}, {19, 30})};
}

/// The printed texts, with a bar between two cells.
QString textsOf(const QByteArray& bytes)
{
    // Latin-1 maps each byte to one character, so the patterns below work on bytes. They need (?s)
    // because a parameter byte may be 0x0A, which a dot would otherwise not match.
    QString text = QString::fromLatin1(bytes);
    text.replace(QRegularExpression(R"((?s)\x1B\$..\x1Ba.\x1BE.\x1B-\x00\x1C\.)"), "|");
    text.replace(QRegularExpression(R"((?s)\x1B@|\x1Bd.)"), "");
    // A rule is shortened so that one expected text serves both papers. Only one bar is taken off
    // the start of a row, so a row that opens with an empty cell still shows a bar.
    return text.replace(QRegularExpression("-{32,}"), "---").replace(QRegularExpression(R"((?m)^\|)"), "");
}

TEST(PrinterNote, TheTestPageFitsItsPaper)
{
    // The 32 bytes between the sizes are the two rules, each 48 dashes wide on 80 mm and 32 on 58
    // mm.
    for (const auto& [paper, size] : {std::pair{mm58, 174}, {mm80, 206}}) {
        const QByteArray page = EnPrinterNote::test(paper);
        EXPECT_EQ(page.size(), size);
        EXPECT_TRUE(page.startsWith(hex("1B40 1B6402 1B240000 1B6130 1B4500 1B2D00 1C2E 2D")));
        EXPECT_TRUE(page.endsWith(hex("2D0A 1B6404")));
        EXPECT_EQ(textsOf(page), "---\nTest Print Sukses !!\nKertas " + labelOf(paper) + "\n---\n");
    }
}

TEST(PrinterNote, AFullReceiptHasEveryLineInOrder)
{
    EnReceiptData receipt = bareReceipt();
    // The email is asked for but not set, so it prints as a dash between the address and the
    // phone.
    receipt.struck = {.nameStruck = true,
                      .addressStruck = true,
                      .phoneStruck = true,
                      .emailStruck = true,
                      .footerText = "Terima kasih\r\nSampai jumpa"};
    receipt.storeAddress = "Jl. Braga 1";
    receipt.storePhone = "0812";
    receipt.cashier = "Sari";
    // 1.5 times 14,000 less the discount of 1,000 gives the 20,000 printed. The second item has no
    // unit or price, hence the double space and the dash, and its discount of 0 prints no line.
    receipt.items = {{"Beras", 1.5, "kg", 14000, 20000, 1000}, {.name = "Bonus", .qty = 1200, .discount = 0}};
    receipt.subtotal = 21000;
    receipt.tax = -100;
    receipt.service = 200;
    receipt.shipping = 300;
    receipt.additional = 400;
    receipt.discount = 1000;
    receipt.orderDiscount = 500;
    receipt.voucher = 600;
    receipt.total = 35000;
    // A change of 0 prints as "Rp 0", while a change that is not set prints as a dash.
    receipt.change = 0;
    receipt.payments = {{"Tunai", 30000}, {"QRIS"}};

    const QByteArray bytes = EnPrinterNote::build(receipt, mm58);
    EXPECT_EQ(textsOf(bytes),
              "Toko\nJl. Braga 1\n-\n0812\n---\n"
              "No Transaksi|:TRX-1\nWaktu|:06 Mar 2026 19:30\nKasir|:Sari\nPelanggan|:-\n---\n"
              "1.Beras\n 1,5 kg X 14.000|20.000\n  Disc -1.000\n2.Bonus\n 1.200  X -|0\n---\n"
              "Subtotal 2 Produk|Rp 21.000\nPajak|Rp -100\nBiaya Layanan|Rp 200\nOngkos Kirim|Rp 300\n"
              "Biaya Lain|Rp 400\nTotal Diskon|-Rp 1.000\nDiskon Pesanan|-Rp 500\nVoucher|-Rp 600\n---\n"
              "Total Tagihan|Rp 35.000\n---\n"
              "Metode Pembayaran|Tunai\nBayar|Rp 30.000\nMetode Pembayaran|QRIS\nBayar|-\n"
              "Kembalian|Rp 0\nTerima kasih\nSampai jumpa\n");
    EXPECT_TRUE(bytes.contains(hex("1B6131 1B4501 1B2D00 1C2E") + "Toko"));

    // Nine letters of 11.625 dots end at dot 366, so they start at 261.375, rounded to 261. That
    // is 0x0105, sent low byte first as 05 01. On 80 mm the start is 447, or 0x01BF.
    const QByteArray total = hex("1B6132 1B4500 1B2D00 1C2E") + "Rp 35.000";
    EXPECT_TRUE(bytes.contains(hex("1B240501") + total));
    EXPECT_TRUE(EnPrinterNote::build(receipt, mm80).contains(hex("1B24BF01") + total));
}

TEST(PrinterNote, WhatIsMissingOrZeroIsLeftOutOrDashed)
{
    EnReceiptData receipt = bareReceipt();
    // A tax of zero is left out just like one that is not set. The negative tax of the full
    // receipt does print.
    receipt.tax = 0.0;
    receipt.struck.footerText = "";
    // The image is passed while logoStruck is off, and below the flag is on without an image. A
    // logo needs both, so the bytes must be equal.
    const QByteArray bytes = EnPrinterNote::build(receipt, mm58, QImage(8, 8, QImage::Format_RGB32));
    EXPECT_EQ(textsOf(bytes), "---\nNo Transaksi|:TRX-1\nWaktu|:06 Mar 2026 19:30\nKasir|:-\nPelanggan|:-\n---\n---\n"
                              "Subtotal 0 Produk|-\n---\nTotal Tagihan|-\n---\nMetode Pembayaran|-\nKembalian|-\n");

    receipt.struck.logoStruck = true;
    EXPECT_EQ(EnPrinterNote::build(receipt, mm58), bytes);
}

TEST(PrinterNote, AnAmountThatDoesNotFitItsCellStandsWholeOnTheNextRow)
{
    EnReceiptData receipt = bareReceipt();
    receipt.items = {{"Beras", 12, "Karung", 1849705, 22196460}};
    receipt.subtotal = 22196460;
    receipt.discount = 100000;
    receipt.total = 1849705;
    receipt.payments = {{"Transfer Bank Jabar", 2000000}};
    receipt.change = 150295;

    // The right cell holds ten letters on 58 mm. "Rp 150.295" just fits beside its label, while
    // "-Rp 100.000" has eleven and moves to the next row whole instead of being split.
    const QByteArray narrow = EnPrinterNote::build(receipt, mm58);
    EXPECT_EQ(textsOf(narrow), "---\nNo Transaksi|:TRX-1\nWaktu|:06 Mar 2026 19:30\nKasir|:-\nPelanggan|:-\n---\n"
                               "1.Beras\n 12 Karung X 1.849.705\n22.196.460\n---\n"
                               "Subtotal 1 Produk\nRp 22.196.460\nTotal Diskon\n-Rp 100.000\n---\n"
                               "Total Tagihan\nRp 1.849.705\n---\n"
                               "Metode Pembayaran\nTransfer Bank Jabar\nBayar\nRp 2.000.000\nKembalian|Rp 150.295\n");
    // Each ends where the right cells end: 366 dots, less 12 characters of 11.625.
    EXPECT_TRUE(narrow.contains(hex("1B240000 1B6130 1B4500 1B2D00 1C2E") + "Total Tagihan\n"
                                + hex("1B24E300 1B6132 1B4500 1B2D00 1C2E") + "Rp 1.849.705\n"));

    // Here the right cell holds 15 letters, so the amounts stay beside their labels and only the
    // bank name, with 19, moves down.
    EXPECT_EQ(textsOf(EnPrinterNote::build(receipt, mm80)),
              "---\nNo Transaksi|:TRX-1\nWaktu|:06 Mar 2026 19:30\nKasir|:-\nPelanggan|:-\n---\n"
              "1.Beras\n 12 Karung X 1.849.705|22.196.460\n---\n"
              "Subtotal 1 Produk|Rp 22.196.460\nTotal Diskon|-Rp 100.000\n---\nTotal Tagihan|Rp 1.849.705\n---\n"
              "Metode Pembayaran\nTransfer Bank Jabar\nBayar|Rp 2.000.000\nKembalian|Rp 150.295\n");
}

TEST(EscPos, ALongLabelBreaksBetweenWordsAboveItsAmount)
{
    EscPosGenerator page(CapabilityProfile().mm58);
    // The amount has 13 letters and its cell of width 5 holds 12, so the label gets rows of its
    // own. A full row holds 31 letters, exactly up to "Sawah", and the rest follows below.
    page.pair(" 1.000 Karung Beras Pulen Sawah X 1.849.705", 7, "1.849.705.000");
    EXPECT_EQ(textsOf(page.bytes()), " 1.000 Karung Beras Pulen Sawah\nX 1.849.705\n1.849.705.000\n");
}

TEST(EscPos, ACellHoldsWhatFitsAndGoesOnBelow)
{
    // Widths are in twelfths of the row, and mm58 and mm80 give the letters that fit. A cell of
    // width 7 holds 18 and 27 whether it starts at 0 or at 5.
    struct Case {
        int before, width, mm58, mm80;
    };
    for (const Case& cell : std::initializer_list<Case>{{0, 5, 12, 19},
                                                        {5, 7, 18, 27},
                                                        {0, 7, 18, 27},
                                                        {7, 5, 12, 19},
                                                        {0, 8, 20, 31},
                                                        {8, 4, 10, 15},
                                                        {0, 12, 31, 47}}) {
        const CapabilityProfile profile;
        for (const auto& [paper, fits] : {std::pair{profile.mm58, cell.mm58}, {profile.mm80, cell.mm80}}) {
            const QString full(fits, 'x');
            // The text is one word of exactly the fitting length plus a rest. The spaces at the
            // break and at the end must not be printed.
            std::vector<PosCell> cells{{full + "  rest ", cell.width}};
            if (cell.before > 0)
                cells.insert(cells.begin(), {"a", cell.before});
            EscPosGenerator page(paper);
            page.row(cells);
            EXPECT_EQ(textsOf(page.bytes()), cell.before > 0 ? "a|" + full + "\n|rest\n" : full + "\nrest\n");
        }
    }
}

TEST(EscPos, NoTextCommandsThePrinter)
{
    // Control bytes, including 7F and 9B, each become one space. An escape byte inside a product
    // name could otherwise start a printer command. Text and row are both checked because each
    // must replace them.
    const std::pair<QString, QByteArray> cases[] = {
        {"Jum\u2019at\u00B4 \u00BB\u00A0\u2022\u30FB caf\u00E9", "Jum'at' \" .. caf\xE9"},
        {QString::fromLatin1(hex("1B 70 00 0A 1D 7F 9B") + 'x'), " p     x"},
    };
    for (const auto& [text, printed] : cases) {
        EscPosGenerator page(CapabilityProfile().mm80);
        page.text(text);
        page.row({{text}});
        EXPECT_EQ(textsOf(page.bytes()).toLatin1(), printed + '\n' + printed + '\n');
    }

    EscPosGenerator footer(CapabilityProfile().mm80);
    // In a paragraph the line feed stays a line break, while the escape byte still becomes a
    // space.
    footer.paragraph("a\x1B@\nb");
    EXPECT_EQ(textsOf(footer.bytes()), "a @\nb\n");
}

TEST(PrinterNote, ALetterThePrinterLacksPrintsAsAMarkInItsPlace)
{
    const std::pair<QString, QByteArray> cases[] = {
        {"Toko Maju \u2014 Cabang 2", "Toko Maju - Cabang 2"},
        {"1\u20132 \u2212 3", "1-2 - 3"},
        {"\u2018Bu\u2019 \u201CSari\u201D", "'Bu' \"Sari\""},
        {"Kopi \U0001F600 \u8336", "Kopi ? ?"},
        {"\U0001F1EE\U0001F1E9 e\u0301", "?? e?"},
        {QString(QChar(0xD800)) + "x", "?x"},
        {"M\u00FCller \U0001F600 \u00DF\u00BB\u00A0\u2022", "M\xFCller ? \xDF\" ."},
    };
    // The typed text stands at each @: the store name, the customer, the product and the footer.
    const QByteArray layout = "@\n---\nNo Transaksi|:TRX-1\nWaktu|:06 Mar 2026 19:30\nKasir|:-\nPelanggan|:@\n---\n"
                              "1.@\n 0  X -|0\n---\nSubtotal 1 Produk|-\n---\nTotal Tagihan|-\n---\n"
                              "Metode Pembayaran|-\nKembalian|-\n@\n";
    for (const auto& [typed, printed] : cases) {
        EnReceiptData receipt = bareReceipt();
        receipt.storeName = typed;
        receipt.customer = typed;
        receipt.items = {{.name = typed}};
        receipt.struck = {.nameStruck = true, .footerText = typed};
        const QByteArray bytes = EnPrinterNote::build(receipt, mm80);
        EXPECT_EQ(textsOf(bytes).toLatin1(), QByteArray(layout).replace('@', printed)) << typed.toStdString();
        EXPECT_TRUE(bytes.contains(hex("1B6131 1B4501 1B2D00 1C2E") + printed + '\n')) << typed.toStdString();
    }
}

TEST(PrinterNote, ALetterThePrinterLacksTakesOnePlaceInItsCell)
{
    const QString face = "\U0001F600";
    // The right cell holds 18 letters on 58 mm, the colon included, so 17 faces fill it. Each face
    // is two QChars, and counting those would break the row too early. In the last case ":Bu "
    // takes four places, which leaves 14 marks here and two below.
    const std::pair<QString, QString> cases[] = {
        {face.repeated(17), ":" + QString(17, '?') + "\n"},
        {face.repeated(17) + " Sari", ":" + QString(17, '?') + "\n|Sari\n"},
        {"Bu " + face.repeated(16), ":Bu " + QString(14, '?') + "\n|??\n"},
    };
    for (const auto& [typed, rows] : cases) {
        EnReceiptData receipt = bareReceipt();
        receipt.customer = typed;
        EXPECT_TRUE(textsOf(EnPrinterNote::build(receipt, mm58)).contains("\nPelanggan|" + rows + "---\n"))
            << typed.toStdString();
    }

    // Ten letters fill the right cell of 58 mm: it ends at 366 dots, so they start 116.25 dots before.
    EnReceiptData receipt = bareReceipt();
    // The start of 249.75 rounds to 250, which is 0x00FA.
    receipt.payments = {{"QRIS " + QString("\U0001F4B3").repeated(5), 5000}};
    EXPECT_TRUE(
        EnPrinterNote::build(receipt, mm58).contains(hex("1B24FA00 1B6132 1B4500 1B2D00 1C2E") + "QRIS ?????\n"));
}

TEST(EscPos, ALogoPrintsItsDarkOpaquePixels)
{
    // A row of 300 pixels needs 38 bytes (0x26), and 100 rows (0x64) make the 3800 bytes of dots.
    QImage logo(300, 100, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    // Grey 127 is dark enough to print and 128 is not. The black pixel with alpha 100 is too
    // transparent.
    logo.setPixel(0, 0, qRgb(127, 127, 127));
    logo.setPixel(1, 0, qRgb(128, 128, 128));
    logo.setPixel(2, 0, qRgba(0, 0, 0, 100));
    logo.setPixel(299, 99, qRgb(0, 0, 255));
    QByteArray dots(3800, 0);
    dots.front() = char(0x80);
    // Pixel 299 is bit 3 of byte 37 in its row, counted from the left: 0x80 shifted right by 3 is
    // 0x10.
    dots.back() = 0x10;

    EnReceiptData receipt = bareReceipt();
    receipt.struck.logoStruck = true;
    EXPECT_TRUE(
        EnPrinterNote::build(receipt, mm58, logo)
            .startsWith(hex("1B40 1B6402 1B6131 1B4500 1B2D00 1C2E 1D763000 2600 6400") + dots + hex("1B6401")));
}

} // namespace
} // namespace dg::test
