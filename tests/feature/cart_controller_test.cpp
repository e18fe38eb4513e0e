#include "base/json.h"
#include "core/offline/offline_catalog.h"
#include "core/storage/database_helper.h"
#include "feature/pos_cashier/controller/c_pos_cashier.h"
#include "feature/shared/c_main.h"
#include "support/app_test.h"

namespace dg::test {

using namespace std::chrono_literals;

class CartController : public AppTest {
protected:
    CartController() { startInShop(); }

    std::shared_ptr<CPosCashier> make()
    {
        auto made =
            std::make_shared<CPosCashier>(CPosCashierOptions{.newId = [this] { return QString::number(++ids); }});
        made->onInit();
        settle();
        return made;
    }

    void setCartOption(const char* option)
    {
        Json setting = find<CMain>()->setting()->toJson();
        setting["cart_option"] = option;
        find<CMain>()->setting = SettingPosModel::fromJson(setting);
    }

    /// A tracked variation with the units "pcs" (1) and "lusin" (12).
    static ProductModel product(int stock)
    {
        return ProductModel::fromJson(Json{
            {"id", "product-9"},
            {"name", "Telur Ayam"},
            {"variations",
             Json::array({{{"id", "variation-9"},
                           {"name", "-"},
                           {"stock", {{"qty", stock}, {"type", true}}},
                           {"unit",
                            {{"id", "pcs"},
                             {"name", "Pcs"},
                             {"subunits", Json::array({{{"id", "pcs"}, {"name", "Pcs"}, {"value", 1}},
                                                       {{"id", "lusin"}, {"name", "Lusin"}, {"value", 12}}})}}}}})}});
    }

    static const ProductVariationsModel& only(const ProductModel& made) { return made.variations->front(); }

    std::vector<int> quantities(const std::shared_ptr<CPosCashier>& c) const
    {
        std::vector<int> all;
        for (const EnPosCart& line : c->cart())
            all.push_back(line.qty);
        return all;
    }

    int ids = 0;
};

TEST_F(CartController, JoinsOrSplitsLinesOfOneVariation)
{
    const auto c = make();
    const ProductModel eggs = product(5000);
    for (const auto& [option, expected] :
         std::vector<std::pair<const char*, std::vector<int>>>{{"join", {2}}, {"split", {1, 1}}, {"", {1, 1}}}) {
        spawn(c->clearCart());
        setCartOption(option);
        EXPECT_EQ(c->onClickProduct(eggs), ProductTapResult::added);
        c->onClickProduct(eggs);
        EXPECT_EQ(quantities(c), expected) << option;
    }

    setCartOption("join");
    spawn(c->clearCart());
    c->addVariation(eggs, only(eggs));
    c->onClickCartItem(c->cart().front());
    c->changeCartQty(5000);
    ASSERT_TRUE(c->onSaveEditedItem());
    EXPECT_EQ(c->onClickProduct(eggs), ProductTapResult::rejected);
    EXPECT_EQ(quantities(c), std::vector{1000});
    EXPECT_EQ(c->cart().front().selectedUnit->id, "pcs");
}

TEST_F(CartController, CountsStockInBaseUnits)
{
    setCartOption("split");
    const auto c = make();
    const ProductModel eggs = product(13);
    c->addVariation(eggs, only(eggs));
    c->addVariation(eggs, only(eggs));
    c->onClickCartItem(c->cart().front());
    c->selectUnit(eggs.variations->front().unit->subunits->at(1));
    ASSERT_TRUE(c->onSaveEditedItem());

    c->onClickCartItem(c->cart().back());
    c->increaseCartQty();
    EXPECT_FALSE(c->onSaveEditedItem());
    EXPECT_EQ(snackBar(), "Maaf, Stok Tidak Mencukupi, Sisa Stok Adalah 13");
    EXPECT_EQ(quantities(c), (std::vector{1, 1}));
    EXPECT_EQ(c->editedItem()->qty, 2);

    Json untracked = eggs.toJson();
    untracked["variations"][0]["stock"]["type"] = false;
    const ProductModel loose = ProductModel::fromJson(untracked);
    spawn(c->clearCart());
    c->onClickCartItem(EnPosCart{});
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(c->addVariation(loose, only(loose)));
}

TEST_F(CartController, TheEditorKeepsItsQuantityWithinBounds)
{
    const auto c = make();
    const ProductModel eggs = product(5000);
    c->addVariation(eggs, only(eggs));
    c->onClickCartItem(c->cart().front());
    const std::vector<std::pair<int, int>> cases{{0, 1}, {-3, 1}, {7, 7}, {5000, 1000}};
    for (const auto& [typed, kept] : cases) {
        c->changeCartQty(typed);
        EXPECT_EQ(c->editedItem()->qty, kept) << typed;
    }
    c->increaseCartQty();
    EXPECT_EQ(c->editedItem()->qty, 1000);
    c->changeCartQty(1);
    c->decreaseCartQty();
    EXPECT_EQ(c->editedItem()->qty, 1);
}

TEST_F(CartController, ABadSavedCartIsDropped)
{
    const auto db = find<CMain>()->db;
    const QString store = *find<CMain>()->storeId();
    const ProductModel eggs = product(5);
    const Json line = EnPosCart{.id = "line-1", .product = eggs, .variation = only(eggs)}.toJson();
    await(db->storeCart(store, Json{{"lines", Json::array({line})}, {"tax_on", "ya"}}));
    auto c = make();
    EXPECT_TRUE(c->cart().empty());
    EXPECT_FALSE(await(db->getCart(store)).has_value());

    await(db->storeCart(store, Json{{"lines", Json::array({line})}, {"parent_bill_id", nullptr}}));
    c = make();
    EXPECT_EQ(c->cart().size(), 1u);
    EXPECT_EQ(c->shipping(), "0");
    EXPECT_TRUE(c->customer()->isDefault.value_or(false));

    // The members before the damaged one are taken over; the lines are not.
    const bool tax = !find<CMain>()->setting()->taxOn.value_or(false);
    await(db->storeCart(store, Json{{"lines", Json::array({line})},
                                    {"customer", {{"id", "customer-3"}}},
                                    {"tax_on", tax},
                                    {"shipping", 5000}}));
    c = make();
    EXPECT_TRUE(c->cart().empty());
    EXPECT_EQ(c->customer()->id, "customer-3");
    EXPECT_EQ(c->taxOn(), tax);
    EXPECT_FALSE(await(db->getCart(store)).has_value());
}

TEST_F(CartController, ASavedCartWithAnUnansweredSaleLoadsAndIsWrittenBackAsItWas)
{
    // Carts of earlier runs lie on the disk in this form; a difference in a key, its order or a number's form shows.
    const QByteArray saved =
        R"({"lines":[{"id":"line-1","qty":2,"product":{"id":"product-9","name":"Telur Ayam","stock":12.5},)"
        R"("variation":{"id":"variation-9","name":"-","stock":{"qty":40,"type":true},)"
        R"("unit":{"id":"pcs","name":"Pcs","subunits":[{"id":"pcs","name":"Pcs","value":1}]}},)"
        R"("selected_unit":{"id":"pcs","name":"Pcs","value":1}}],)"
        R"("parent_bill_id":null,"customer":{"id":"customer-3","name":"Bu Sari","is_default":false,"point":12.0},)"
        R"("tax_on":true,"service_on":false,"shipping":"5000",)"
        R"("pending_sale":{"key":"mob-7","choice":{"method":{"id":"cash","name":"Tunai","amount":0,"status":true},)"
        R"("amount":"20000"}},"pending_hold":{"key":"mob-8","disputed":true}})";
    const auto db = find<CMain>()->db;
    const QString store = *find<CMain>()->storeId();
    await(db->storeCartText(store, saved));

    const auto c = make();
    ASSERT_EQ(quantities(c), std::vector{2});
    EXPECT_EQ(c->customer()->id, "customer-3");
    EXPECT_FALSE(c->parentBillId().has_value());
    EXPECT_TRUE(c->taxOn());
    EXPECT_EQ(c->shipping(), "5000");
    const QString cart = c->currentParam().signature();
    EXPECT_TRUE(c->pendingSale().isPendingFor(cart));
    EXPECT_EQ(c->pendingSale().key(), "mob-7");
    ASSERT_TRUE(c->pendingSale().paidWith().has_value());
    EXPECT_EQ(c->pendingSale().paidWith()->method.id, "cash");
    EXPECT_EQ(c->pendingSale().paidWith()->amount, "20000");
    EXPECT_TRUE(c->holdKey().isPendingFor(cart));
    EXPECT_TRUE(c->holdKey().isDisputed());

    await(c->keepAttempts());
    EXPECT_EQ(dumpJson(*await(db->getCart(store))), saved);
}

TEST_F(CartController, OnePreviewForABurstOfChanges)
{
    const auto c = make();
    const ProductModel eggs = await(find<RPos>()->getProducts({.name = "Kopi Bubuk"})).products->front();
    const auto asked = [this] { return service.requests("/discounts/preview").size(); };
    const std::size_t before = asked();
    c->addVariation(eggs, only(eggs));
    advance(100ms);
    c->addVariation(eggs, only(eggs));
    advance(100ms);
    c->toggleTax(!c->taxOn());
    EXPECT_TRUE(c->previewStatus->isLoading());
    EXPECT_FALSE(c->previewIsCurrent());
    settle();
    EXPECT_EQ(asked(), before + 1);
    EXPECT_TRUE(c->previewIsCurrent());

    c->toggleTax(!c->taxOn());
    EXPECT_FALSE(c->previewIsCurrent());
    spawn(c->clearCart());
    settle();
    EXPECT_FALSE(c->preview().has_value());
    EXPECT_TRUE(c->previewStatus->isInitial());
}

TEST_F(CartController, TheKeptSignatureFollowsEveryPartOfTheCart)
{
    const auto c = make();
    const ProductModel coffee = await(find<RPos>()->getProducts({.name = "Kopi Bubuk"})).products->front();
    c->addVariation(coffee, only(coffee));
    settle();
    ASSERT_TRUE(c->previewIsCurrent());
    // The bill of a held order asks for no new price, so only the signature can tell that the totals are not its own.
    c->parentBillId = "bill-7";
    EXPECT_FALSE(c->previewIsCurrent());
    c->parentBillId = std::nullopt;
    EXPECT_TRUE(c->previewIsCurrent());

    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"a line", [&] { c->addVariation(coffee, only(coffee)); }},
        {"the customer", [&] { c->customer.update([](auto& chosen) { chosen->id = "pelanggan-lain"; }); }},
        {"the held order", [&] { c->parentBillId = "bill-7"; }},
        {"the tax", [&] { c->taxOn = !c->taxOn(); }},
        {"the service", [&] { c->serviceOn = !c->serviceOn(); }},
        {"the delivery", [&] { c->shipping = "7000"; }},
        {"the voucher", [&] { c->voucherCode = "HEMAT"; }},
        {"the exchanges", [&] { c->exchanges = {EnExchange{.id = "tukar-1"}}; }},
        {"the declined promotions", [&] { c->declined = QStringList{"promo-1"}; }},
    };
    for (const auto& [part, change] : changes) {
        const QString before = c->currentSignature();
        change();
        EXPECT_NE(c->currentSignature(), before) << part;
        EXPECT_EQ(c->currentSignature(), c->currentParam().signature()) << part;
    }
}

TEST_F(CartController, ASubmittedSearchIsNotRefilledByTheSuggestionsThatAnswerLate)
{
    const auto c = make();
    service.inject(Fault::hold("/components/query"));
    spawn(c->onSearch("Kopi"));
    settle();
    ASSERT_EQ(c->suggestions().size(), 1u);
    spawn(c->onSubmitSearch("Kopi"));
    service.release();
    settle();
    EXPECT_TRUE(c->suggestions().empty());
    EXPECT_EQ(c->keyword(), "Kopi");
}

TEST_F(CartController, AUnitThatHoldsNothingIsRefusedInTheEnginesOwnWords)
{
    auto& variations = service.shop().stores.front().catalog.variations;
    const auto coffee = std::ranges::find(variations, QString(sandbox::demoCoffee::id), &sandbox::Variation::id);
    coffee->units.push_back({.id = "kosong", .name = "Kosong", .value = 0});
    await(find<OfflineCatalog>()->refresh("store-1"));
    service.inject(Fault::down());

    const auto c = make();
    const ProductModel product = await(find<RPos>()->getProducts({.name = "Kopi Bubuk"})).products->front();
    c->addVariation(product, only(product));
    c->onClickCartItem(c->cart().front());
    c->selectUnit(VariationSubunitModel::fromJson(Json{{"id", "kosong"}, {"name", "Kosong"}, {"value", 0}}));
    ASSERT_TRUE(c->onSaveEditedItem());
    settle();
    EXPECT_EQ(c->previewStatus->message(), "unit value must be positive");
}

TEST_F(CartController, AHeldBillComesBackWithWholeQuantitiesAndShipping)
{
    const auto c = make();
    const auto item = [](Json qty) {
        return Json{{"bill", "bill-line"},
                    {"id", "variation-9"},
                    {"name", " Telur "},
                    {"product_id", "product-9"},
                    {"qty", qty}};
    };
    for (const auto& [shipping, digits] :
         std::vector<std::pair<Json, QString>>{{15000.0, "15000"}, {15000.5, "15001"}, {nullptr, "0"}}) {
        const auto detail = BillDetailResponseModel::fromJson(
            Json{{"details", {{"id", "bill-1"}, {"shipping_cost", shipping}, {"discount", {{"amount", 2000}}}}},
                 {"items", Json::array({item(0), item(2500), item(2.7), item(nullptr)})}});
        ASSERT_TRUE(await(c->restoreBill(detail, true)));
        EXPECT_EQ(c->shipping(), digits);
    }
    EXPECT_EQ(quantities(c), (std::vector{1, 1000, 2, 1}));
    EXPECT_EQ(c->parentBillId(), "bill-1");
    EXPECT_EQ(c->cart().front().billId, "bill-line");
    EXPECT_EQ(c->cart().front().product.name, "Telur");
    EXPECT_EQ(snackBar(), "Pilih ulang diskon manual dan biaya tambahan pesanan ini.");

    EXPECT_FALSE(await(c->restoreBill(BillDetailResponseModel::fromJson(Json{{"details", {{"id", "bill-2"}}}}))));
    EXPECT_EQ(snackBar(), "Keranjang masih berisi produk. Simpan atau kosongkan dulu.");
}

} // namespace dg::test
