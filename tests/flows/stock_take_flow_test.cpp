#include "support/app_test.h"

namespace dg::test {

class StockTakeFlow : public AppTest {
protected:
    StockTakeFlow()
    {
        oil.stock = 10;
        startInShop();
        open("/opname_stock/main");
    }

    void chooseOil()
    {
        click("opname.search");
        type(oil.barcode + '\n');
        click(oil.fullName());
    }

    void startCounting()
    {
        chooseOil();
        click("Selanjutnya");
    }

    /// Counted in pieces, or in boxes of 12.
    sandbox::Variation& oil = *std::ranges::find(service.shop().stores.front().catalog.variations,
                                                 "Minyak Goreng Dapur Nini 1 L", &sandbox::Variation::fullName);
};

TEST_F(StockTakeFlow, OneBoxOfTwelveAgainstTenAddsTwo)
{
    click("Selanjutnya");
    EXPECT_EQ(snackBar(), "Pilih produk terlebih dahulu");
    chooseOil();
    chooseOil();
    EXPECT_EQ(snackBar(), "Item sudah ada di daftar");

    click("Selanjutnya");
    click("opname.unit");
    click("Dus");
    fill("opname.count", "1");
    click("Selanjutnya");
    EXPECT_TRUE(shows("1 Dus") && shows("+2"));
    doubleClick("Proses");

    ASSERT_EQ(service.requests("/opname-stock/create").size(), 1u);
    const Json items = lastRequest("/create").json()["items"];
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]["hasil_qty"], 2);
    EXPECT_EQ(items[0]["type"], "add");
    EXPECT_EQ(oil.stock, 12);
    click("Selesai");
    EXPECT_EQ(page(), "/main/main");
}

TEST_F(StockTakeFlow, ABoxAddedAndTakenOffAgainLeavesTheStockAsItWas)
{
    std::erase_if(oil.units, [](const sandbox::Unit& unit) { return unit.value == 1; });
    startCounting();
    EXPECT_EQ(textOf("opname.count"), "0,833");
    click("Tambah");
    click("Kurangi");
    click("Selanjutnya");
    EXPECT_TRUE(shows("+0"));
    click("Proses");
    const Json items = lastRequest("/create").json()["items"];
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]["hasil_qty"], 0);
    EXPECT_EQ(oil.stock, 10);
}

TEST_F(StockTakeFlow, TheCountFieldTakesWhatIsReadableAndKeepsTheRest)
{
    startCounting();
    const std::vector<std::pair<QString, QString>> cases{
        {"10,3", "10,3"}, {"1,2,3", "10,3"}, {"", "10,3"}, {"8991234567890", "10,3"}, {"-0.5x", "0,5"}};
    for (const auto& [typed, kept] : cases) {
        fill("opname.count", typed + '\n');
        EXPECT_EQ(textOf("opname.count"), kept) << typed.toStdString();
    }
    click("Kurangi");
    EXPECT_EQ(textOf("opname.count"), "0");

    fill("opname.count", "7");
    click("Tambah");
    EXPECT_EQ(textOf("opname.count"), "1");

    fill("opname.count", "7");
    press(Qt::Key_Tab);
    click("Tambah");
    EXPECT_EQ(textOf("opname.count"), "8");
}

TEST_F(StockTakeFlow, GoingBackStepsBackAndAFailedPostKeepsTheLines)
{
    startCounting();
    doubleClick("Selanjutnya");
    EXPECT_TRUE(service.requests("/create").empty());
    service.inject(Fault::status("/create", 500));
    click("Proses");
    EXPECT_TRUE(shows("+0") && isEnabled("Proses"));

    press(Qt::Key_Escape);
    EXPECT_TRUE(shows("Langkah 2 dari 3"));
    click("page.back");
    EXPECT_TRUE(shows("Stok sistem 10"));
    click("page.back");
    EXPECT_EQ(page(), "/main/main");
}

TEST_F(StockTakeFlow, ALateAnswerReplacesNoOtherPage)
{
    startCounting();
    click("Selanjutnya");
    service.inject(Fault::hold("/create"));
    click("Proses");
    for (int step = 3; step > 0; --step)
        click("opname.back");
    open("/customer/list");
    service.release();
    settle();
    EXPECT_EQ(page(), "/customer/list");
}

TEST_F(StockTakeFlow, TheSearchWaitsForAPauseAndDropsLateAnswers)
{
    click("Mulai cari");
    service.inject(Fault::hold("/variations").once());
    typeNow("beras");
    advance(349ms);
    EXPECT_EQ(service.requests("/variations").size(), 1u);
    advance(1ms);
    EXPECT_EQ(lastRequest().query["name"], "beras");

    type("zz\n");
    service.release();
    settle();
    EXPECT_TRUE(shows("Coba kata lain, SKU, atau barcode."));
    EXPECT_EQ(service.requests("/variations").size(), 3u);
}

} // namespace dg::test
