/*
 * Checks what goes on a receipt: the amounts and names picked from a sale's JSON, and the logo
 * that is fetched and scaled. The sale tests call `saleReceipt` on parsed JSON without a service,
 * while the logo tests inject answers and await `loadReceiptLogo`. Missing data must not stop a
 * receipt, so gaps turn into a dash, a zero or no value.
 */
#include "repository/r_report/entities/en_receipt_data.h"
#include "repository/r_report/receipt_logo.h"
#include "support/service_test.h"

#include <QBuffer>

namespace dg::test {
namespace {

using sandbox::Response;

TEST(SaleReceipt, TakesEachAmountFromItsPlace)
{
    // The ten amounts run from 1 to 10, each used once, so two swapped fields show up. The 11
    // beside the tax total must not reach the receipt.
    const auto sale = SaleDetailResponseModel::fromJson(R"({"change": 10,
        "details": {"no_ref": "INV-1", "store": {"name": "Toko"}, "created": {"name": "Sari"}, "customer": {"name": "Budi"},
            "subtotal_product": 1, "tax": {"total": 2, "amount": 11}, "service": {"total": 3}, "shipping_cost": 4,
            "additional_cost": {"total": 5}, "discount": {"total": 6, "automatic": 7}, "voucher": {"total": 8}, "finalTotal": 9},
        "items": [{"product_name": "Kopi", "qty": {"qty": 2, "unit_qty": 24}, "price": {"price": 5, "subtotal": 10}}, {}],
        "payments": [{"payment_name": "Tunai", "payment_methode": "cash"}, {"payment_methode": "qris"}, {}]})"_js);
    // The sale has payments of its own, so the ones passed in are ignored. They are used when the
    // sale's list is empty, as in the next test.
    const EnReceiptData receipt = saleReceipt(sale, {}, {{"unused"}});

    EXPECT_EQ((Json{receipt.subtotal, receipt.tax, receipt.service, receipt.shipping, receipt.additional,
                    receipt.discount, receipt.orderDiscount, receipt.voucher, receipt.total, receipt.change}),
              "[1, 2, 3, 4, 5, 6, 7, 8, 9, 10]"_js);
    EXPECT_EQ((Json{receipt.number, receipt.storeName, receipt.cashier, receipt.customer}),
              R"(["INV-1", "Toko", "Sari", "Budi"])"_js);
    Json rows;
    for (const EnReceiptItem& item : receipt.items)
        rows.push_back({item.name, item.qty, item.price, item.subtotal});
    for (const EnReceiptPayment& payment : receipt.payments)
        rows.push_back(payment.name);
    // The quantity is 2, not the 24 of its unit. A payment is called by its name, else by its
    // method, else by a dash.
    EXPECT_EQ(rows, R"([["Kopi", 2, 5, 10], ["-", 0, null, null], "Tunai", "qris", "-"])"_js);
}

TEST(SaleReceipt, MakesDoWithoutAnyDetail)
{
    const EnReceiptData receipt =
        saleReceipt(SaleDetailResponseModel::fromJson(R"({"payments": []})"_js), {}, {{"Tunai", 5}});
    EXPECT_EQ(receipt.storeName + receipt.number, "--");
    EXPECT_EQ(receipt.date.toMSecsSinceEpoch(), 0);
    EXPECT_FALSE(receipt.total);
    EXPECT_EQ(receipt.payments.at(0).name, "Tunai");
}

struct ReceiptLogoTest : SandboxTest {
    // One bit per pixel keeps even the 5000 by 5000 picture near 3 MB in memory. The fill is
    // needed because a new `QImage` starts with undefined pixels.
    static QByteArray png(int width, int height)
    {
        QImage image(width, height, QImage::Format_Mono);
        image.fill(0);
        QBuffer buffer;
        image.save(&buffer, "PNG");
        return buffer.data();
    }

    std::optional<QImage> logoFrom(const Response& response)
    {
        service.inject(Fault::answer("/logo", response));
        return await(loadReceiptLogo(service.origin() + "/logo"));
    }
};

TEST_F(ReceiptLogoTest, IsScaledToTheReceiptAlsoBehindARedirect)
{
    // The width is halved to 300, and half of 201 is 100.5, rounded up to 101. The smaller picture
    // below is enlarged to the same width.
    EXPECT_EQ(logoFrom(Response::raw(200, png(600, 201)))->size(), QSize(300, 101));
    service.inject(Fault::answer("/moved", Response::raw(200, png(30, 10))));
    EXPECT_EQ(logoFrom(Response::raw(302, {}, {{"Location", "/moved"}}))->size(), QSize(300, 100));
}

TEST_F(ReceiptLogoTest, IsLeftOutRatherThanFailOrHoldUpTheReceipt)
{
    const QString local = folder.filePath("logo.png");
    // The file exists and is a valid picture, so its `file` address alone is the reason that it is
    // left out.
    ASSERT_TRUE(QImage::fromData(png(30, 10)).save(local));
    EXPECT_FALSE(await(loadReceiptLogo("file://" + local)));
    EXPECT_FALSE(await(loadReceiptLogo(std::nullopt)));

    // Some of these carry a valid picture and must still be refused: the 404, the huge and the
    // very narrow one, and the one followed by 9 MiB of zeros. The last two redirect to the same
    // path and to the local file.
    for (const Response& response :
         {Response::raw(404, png(30, 10)), Response::raw(200, {}), Response::raw(200, "<html>"),
          Response::raw(200, png(5000, 5000)), Response::raw(200, png(1, 1000)),
          Response::raw(200, png(30, 10) + QByteArray(9 << 20, '\0')), Response::raw(302, {}, {{"Location", "/logo"}}),
          Response::raw(302, {}, {{"Location", "file://" + local}})})
        EXPECT_FALSE(logoFrom(response)) << response.status << ' ' << response.body.size();

    service.inject(Fault::hold("/logo"));
    const auto slow = loadReceiptLogo(service.origin() + "/logo");
    // The request must have reached the service before the clock is moved, or the five seconds
    // could pass before the wait for an answer begins.
    waitUntil([&] { return service.waiting() == 1; });
    advance(5s);
    EXPECT_FALSE(await(slow));
}

} // namespace
} // namespace dg::test
