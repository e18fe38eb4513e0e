/*
 * Gives the screens their wording for each kind of opening balance, so that a view can ask by kind
 * and needs no branches of its own. Both sets are built once, on first use, and handed out by
 * reference; a caller may hold on to it without a copy.
 */
#include "feature/opening_balance/opening_words.h"

namespace dg {

const OpeningWords& wordsFor(OpeningKind kind)
{
    static const OpeningWords receivable{
        .contact = "Pelanggan",
        .tab = "Bon pelanggan",
        .listTitle = "Bon lama",
        .summary = "Bon belum dibayar pelanggan",
        .empty = "Belum ada bon lama. Catat bon pelanggan yang sudah ada sebelum memakai Dagangora.",
        .add = "Catat bon lama",
        .formIntro = "Catat bon pelanggan yang sudah ada sebelum memakai Dagangora. "
                     "Tidak dihitung sebagai penjualan dan tidak mengubah stok.",
        .amountLabel = "Jumlah bon*",
        .dateLabel = "Tanggal bon",
        .detailCaption = "Bon pelanggan lama (saldo awal)",
        .pay = "Terima bayar",
        .payTitle = "Terima bayar bon",
        .paySubmit = "Simpan pembayaran",
    };
    // Fills the same fields as the set above. A field left out of one set would still compile and
    // show up as an empty text, so a new one has to be added to both.
    static const OpeningWords payable{
        .contact = "Supplier",
        .tab = "Hutang supplier",
        .listTitle = "Hutang lama",
        .summary = "Hutang kita yang belum dibayar",
        .empty = "Belum ada hutang lama. Catat hutang ke supplier yang sudah ada sebelum memakai Dagangora.",
        .add = "Catat hutang lama",
        .formIntro = "Catat hutang ke supplier yang sudah ada sebelum memakai Dagangora. "
                     "Tidak dihitung sebagai pembelian dan tidak mengubah stok.",
        .amountLabel = "Jumlah hutang*",
        .dateLabel = "Tanggal hutang",
        .detailCaption = "Hutang lama ke supplier (saldo awal)",
        .pay = "Bayar",
        .payTitle = "Bayar hutang",
        .paySubmit = "Simpan pembayaran hutang",
    };
    // Whatever isn't payable gets the receivable wording.
    return kind == OpeningKind::payable ? payable : receivable;
}

} // namespace dg
