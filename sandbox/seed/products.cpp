/*
 * Turns a hand-written table of shelves into the catalogue's variations. groceryProducts walks the
 * rows once in order and derives from each its ids, barcode, cost, units and smallest stock, so a
 * row states only what can't be worked out. Numbers come from a row's position, which makes the
 * order of the table part of the data. The small functions above it hold the rules for barcodes,
 * unit ids and rounding, and keep no state.
 */
#include "sandbox/seed/products.h"

namespace dg::sandbox {
namespace {

// One variation as it is sold. Rows of the same product must stand next to each other and spell
// its name alike, since only the row before is compared. A variation of "-" marks a product that
// comes in one kind.
struct Row {
    const char* product;
    const char* variation;
    const char* unit;
    int price;
    int stock;
    /// A larger unit, which is sold a little cheaper.
    const char* pack = nullptr;
    // How many base units the pack holds. It also becomes the smallest stock to keep, and is read
    // only where `pack` is set.
    int packSize = 0;
};

struct Shelf {
    const char* id;
    const char* name;
    // What the shop pays for its goods, as a share of the selling price, the same for the whole
    // shelf.
    int costPercent;
    std::vector<Row> rows;
};

// Differs from a stock of 0, which is a counted product that has run out.
constexpr int notCounted = -1;

const std::vector<Shelf> shelves{
    {"minuman",
     "Minuman",
     78,
     {
         {"Kopi Bubuk Lereng Asri 165 g", "-", "Pcs", 23500, 48},
         {"Air Mineral Tirta Embun", "600 ml", "Botol", 3500, 240, "Dus", 24},
         {"Air Mineral Tirta Embun", "1,5 L", "Botol", 6500, 84, "Dus", 12},
         {"Teh Celup Pucuk Senja", "Melati", "Kotak", 7500, 36},
         {"Teh Celup Pucuk Senja", "Hitam", "Kotak", 7000, 28},
         {"Kopi Susu Saset Lereng Asri", "-", "Saset", 2000, 320, "Renceng", 10},
         {"Susu UHT Padang Hijau 200 ml", "Cokelat", "Kotak", 5500, 72, "Dus", 24},
         {"Susu UHT Padang Hijau 200 ml", "Stroberi", "Kotak", 5500, 48, "Dus", 24},
         {"Susu UHT Padang Hijau 200 ml", "Tawar", "Kotak", 5000, 4, "Dus", 24},
         {"Susu Kental Manis Padang Hijau", "-", "Kaleng", 12500, 30},
         {"Sirup Kebun Ria 460 ml", "Melon", "Botol", 19000, 14},
         {"Sirup Kebun Ria 460 ml", "Jeruk", "Botol", 19000, 0},
         {"Teh Manis Dingin 350 ml", "-", "Botol", 4500, 96},
         {"Wedang Jahe Instan", "-", "Saset", 1500, 150, "Renceng", 10},
     }},
    {"sembako",
     "Sembako",
     89,
     {
         {"Beras Pulen Sawah Asri", "5 kg", "Karung", 74000, 32},
         {"Beras Pulen Sawah Asri", "10 kg", "Karung", 145000, 12},
         {"Minyak Goreng Dapur Nini", "1 L", "Pcs", 19500, 60, "Dus", 12},
         {"Minyak Goreng Dapur Nini", "2 L", "Pcs", 38000, 36, "Dus", 6},
         {"Gula Pasir 1 kg", "-", "Pcs", 17500, 55},
         {"Telur Ayam", "-", "Butir", 2000, 420, "Tray", 30},
         {"Tepung Terigu Dapur Nini 1 kg", "-", "Pcs", 12500, 40},
         {"Tepung Beras 500 g", "-", "Pcs", 8500, 22},
         {"Gula Aren 250 g", "-", "Pcs", 11000, 3},
         {"Margarin Dapur Nini 200 g", "-", "Pcs", 9000, 26},
         {"Kacang Hijau 500 g", "-", "Pcs", 14000, 18},
     }},
    {"instan",
     "Makanan Instan",
     84,
     {
         {"Mi Instan Selera Kampung", "Goreng", "Bungkus", 3500, 280, "Dus", 40},
         {"Mi Instan Selera Kampung", "Soto", "Bungkus", 3200, 160, "Dus", 40},
         {"Mi Instan Selera Kampung", "Kari Ayam", "Bungkus", 3300, 120, "Dus", 40},
         {"Bihun Jagung 320 g", "-", "Bungkus", 8000, 24},
         {"Sarden Laut Teduh 155 g", "Saus Tomat", "Kaleng", 10500, 30},
         {"Sarden Laut Teduh 155 g", "Pedas", "Kaleng", 10500, 21},
         {"Kornet Sapi Padang Hijau 198 g", "-", "Kaleng", 24000, 2},
         {"Bubur Ayam Instan", "-", "Bungkus", 4500, 35},
         {"Abon Sapi 100 g", "-", "Bungkus", 27500, 11},
     }},
    {"bumbu",
     "Bumbu Dapur",
     80,
     {
         {"Kecap Manis Dapur Nini", "135 ml", "Botol", 9500, 33},
         {"Kecap Manis Dapur Nini", "520 ml", "Botol", 22000, 17},
         {"Saus Sambal Dapur Nini 335 ml", "-", "Botol", 14500, 25},
         {"Garam Beryodium 250 g", "-", "Bungkus", 3000, 70},
         {"Kaldu Bubuk Selera Kampung", "Ayam", "Saset", 500, 480, "Renceng", 12},
         {"Kaldu Bubuk Selera Kampung", "Sapi", "Saset", 500, 360, "Renceng", 12},
         {"Santan Kelapa 65 ml", "-", "Pcs", 4000, 64},
         {"Merica Bubuk", "-", "Saset", 1000, 144, "Renceng", 12},
         {"Terasi Udang 20 g", "-", "Pcs", 2500, 0},
         {"Bawang Goreng 100 g", "-", "Bungkus", 16000, 13},
     }},
    {"camilan",
     "Camilan",
     74,
     {
         {"Keripik Singkong Kriuk Ria", "Asin", "Bungkus", 9000, 27},
         {"Keripik Singkong Kriuk Ria", "Balado", "Bungkus", 9500, 31},
         {"Biskuit Kelapa Kriuk Ria 300 g", "-", "Bungkus", 11500, 29},
         {"Wafer Kriuk Ria", "Cokelat", "Pcs", 2000, 140, "Kotak", 20},
         {"Wafer Kriuk Ria", "Keju", "Pcs", 2000, 100, "Kotak", 20},
         {"Kacang Kulit Sangrai 200 g", "-", "Bungkus", 13000, 19},
         {"Roti Tawar Pagi Ceria", "-", "Bungkus", 15000, 4},
         {"Roti Sobek Pagi Ceria", "-", "Bungkus", 12000, 12},
         {"Permen Jahe 125 g", "-", "Bungkus", 7500, 23},
         {"Kerupuk Udang 250 g", "-", "Bungkus", 18500, 16},
     }},
    {"perawatan",
     "Perawatan Diri",
     79,
     {
         {"Sabun Mandi Embun Pagi", "Sereh", "Pcs", 4500, 58},
         {"Sabun Mandi Embun Pagi", "Mawar", "Pcs", 4500, 44},
         {"Sampo Embun Pagi 170 ml", "-", "Botol", 21500, 20},
         {"Pasta Gigi Senyum Asri 120 g", "-", "Pcs", 13500, 34},
         {"Sikat Gigi Senyum Asri", "-", "Pcs", 6000, 42},
         {"Minyak Kayu Putih 60 ml", "-", "Botol", 24500, 15},
         {"Popok Bayi Awan Mungil", "M isi 20", "Pak", 46000, 10},
         {"Popok Bayi Awan Mungil", "L isi 20", "Pak", 52000, 1},
         {"Tisu Wajah 200 lembar", "-", "Pak", 10000, 38},
     }},
    {"rumah",
     "Kebutuhan Rumah",
     82,
     {
         {"Deterjen Bubuk Kilau Asri 800 g", "-", "Bungkus", 20500, 26},
         {"Sabun Cuci Piring Kilau Asri 650 ml", "-", "Pcs", 12000, 32},
         {"Pewangi Pakaian Kilau Asri", "-", "Saset", 1000, 216, "Renceng", 12},
         {"Pembersih Lantai Kilau Asri 750 ml", "-", "Pcs", 14000, 14},
         {"Obat Nyamuk Bakar", "-", "Kotak", 5500, 25},
         {"Lampu LED 9 Watt", "-", "Pcs", 28000, 12},
         {"Baterai AA isi 2", "-", "Pak", 8500, 20},
         {"Korek Api Gas", "-", "Pcs", 3000, 50},
         {"Isi Ulang Gas 3 kg", "-", "Tabung", 22000, 18},
         {"Isi Ulang Air Galon", "-", "Galon", 6000, notCounted},
         {"Kantong Belanja Kain", "-", "Pcs", 5000, notCounted},
     }},
};

/// An EAN-13 from the range that is kept for a shop's own use, so that it is no real product's.
QString barcodeOf(int number)
{
    // Twelve digits, to which the check digit is added. An int has ten digits at most, so a
    // positive number fits the eleven places.
    const QString digits = u'2' + QString::number(number).rightJustified(11, u'0');
    int sum = 0;
    // Weights alternate 1 and 3 from the left. For number 1 the digits are 200000000001, the sum
    // is 2 * 1 + 1 * 3 = 5 and the check digit 5, which gives 2000000000015.
    for (int i = 0; i < 12; ++i)
        sum += digits[i].digitValue() * (i % 2 == 0 ? 1 : 3);
    // The outer remainder turns a 10 into 0: number 6 sums to 2 + 18 = 20, and its check digit is
    // 0, not 10.
    return digits + QString::number((10 - sum % 10) % 10);
}

// The id follows from the name alone, so products share "unit-dus" even where one carton holds 24
// and another 12. The size therefore has to be read from the variation's own unit and not looked
// up by id. The defaults suit a base unit, whose price stands in the variation.
Unit unitNamed(const QString& name, int value = 1, int price = 0)
{
    return {"unit-" + name.toLower(), name, value, price};
}

/// That share of a price, down to a round figure.
int shareOf(int price, int percent)
{
    // Integer division does the rounding, so the order of the steps matters: 23500 * 78 / 100 =
    // 18330, then 18330 / 25 = 733 and 733 * 25 = 18325. Dividing by 100 last would lose the step
    // to a multiple of 25.
    return price * percent / 100 / 25 * 25;
}

} // namespace

std::vector<Variation> groceryProducts()
{
    std::vector<Variation> variations;
    int products = 0;
    for (const Shelf& shelf : shelves) {
        for (const Row& row : shelf.rows) {
            // A new product starts where the name changes. The two sizes of "Air Mineral Tirta
            // Embun" become variation-2 and variation-3, yet both belong to product-2 with the SKU
            // SM-1002. The test for an empty list comes first because back() needs an element.
            if (variations.empty() || variations.back().productName != row.product)
                ++products;
            const int number = int(variations.size()) + 1;
            const Unit base = unitNamed(row.unit);
            // The mark for uncounted goods ends here: such a variation gets stocked = false, with
            // 0 for both its stock and its smallest stock. Counted goods without a pack are kept
            // at 5 or more, those with one at a full pack, so the plain UHT milk with 4 left of a
            // wanted 24 starts out low.
            Variation variation{.id = "variation-" + QString::number(number),
                                .productId = "product-" + QString::number(products),
                                .productName = row.product,
                                .name = row.variation,
                                .sku = "SM-" + QString::number(1000 + products),
                                .barcode = barcodeOf(number),
                                .category = {QString("category-") + shelf.id, shelf.name},
                                .price = row.price,
                                .cost = shareOf(row.price, shelf.costPercent),
                                .units = {base},
                                .baseUnitId = base.id,
                                .saleUnitId = base.id,
                                .stocked = row.stock != notCounted,
                                .stock = std::max(0, row.stock),
                                .minStock = row.stock == notCounted ? 0
                                            : row.pack              ? row.packSize
                                                                    : 5};
            if (row.pack) {
                // Both prices are worked out from one base unit and not multiplied by the pack's
                // size. Water at 3500 gets 3325 in the carton and 3360, rounded down to 3350, for
                // the wholesale level.
                variation.units.push_back(unitNamed(row.pack, row.packSize, shareOf(row.price, 95)));
                // The key must match the level's id in grocery.cpp. Rows without a pack get no
                // level price.
                variation.levelPrices["level-grosir"] = shareOf(row.price, 96);
            }
            variations.push_back(std::move(variation));
        }
    }
    return variations;
}

} // namespace dg::sandbox
