#include "base/json.h"
#include "feature/pos_cashier/controller/checkout_key.h"
#include "feature/pos_cashier/widget/w_pos_product.h"

#include <gtest/gtest.h>

namespace dg::test {

TEST(CheckoutKey, FollowsTheBodyAndStartsAgainAfterAReset)
{
    int made = 0;
    CheckoutKey key([&made] { return QString::number(++made); });
    const Json cart{{"items", Json::array({{{"id", "v-1"}, {"qty", "1"}}})}, {"tax", false}};
    Json changed = cart;
    changed["tax"] = true;

    EXPECT_EQ(key.keyFor(cart), "mob-1");
    EXPECT_EQ(key.keyFor(cart), "mob-1");
    EXPECT_EQ(key.keyFor(changed), "mob-2");
    EXPECT_EQ(key.keyFor(cart), "mob-3");
    key.reset();
    EXPECT_EQ(key.keyFor(cart), "mob-4");
}

TEST(CheckoutKey, ByDefaultIsFortyCharacters)
{
    CheckoutKey key;
    const QString made = key.keyFor(Json::object());
    EXPECT_TRUE(made.startsWith("mob-"));
    EXPECT_EQ(made.size(), 40);
}

TEST(CheckoutKey, APendingSaleGoesWithItsKey)
{
    int made = 0;
    PendingSale pending{CheckoutKey([&made] { return QString::number(++made); })};
    const QString first = pending.keyFor(Json::object(), "signature");
    pending.begin(first, "signature");
    pending.reset();
    EXPECT_FALSE(pending.key() || pending.isPendingFor("signature"));
    EXPECT_NE(pending.keyFor(Json::object(), "signature"), first);
}

TEST(PriceTexts, AreFormattedForTheirPlace)
{
    const QString dash = QStringLiteral(" \u2013 ");
    const std::vector<std::pair<QString, QString>> cases{
        {"", "-"},
        {"  ", "-"},
        {"15000", "Rp 15.000"},
        {"5000 - 5000", "Rp 5.000"},
        {"Rp 5,000 - Rp 12,000", "Rp 5.000" + dash + "12.000"},
        {"5000 - 8000 - 12000", "Rp 5.000" + dash + "12.000"},
        {"mulai 5000", "mulai 5000"},
    };
    for (const auto& [range, shown] : cases)
        EXPECT_EQ(formatPriceText(range), shown) << range.toStdString();
    EXPECT_EQ(deskPrice("5000-12000"), "Rp 5.000" + dash + "Rp 12.000");
    EXPECT_EQ(deskPrice("7500"), "Rp 7.500");
}

TEST(PriceTexts, DeskCardsShowInitialsForMissingPictures)
{
    EXPECT_EQ(deskInitials(QString("kopi susu gula aren")), "KS");
    EXPECT_EQ(deskInitials(QString("  teh ")), "T");
    EXPECT_EQ(deskInitials(QString("   ")), "");
    EXPECT_EQ(deskInitials(std::nullopt), "");
    EXPECT_FALSE(deskHasImage(std::nullopt));
    EXPECT_FALSE(deskHasImage(QString("")));
    EXPECT_FALSE(deskHasImage(QString("https://cdn.test/image-default.jpeg")));
    EXPECT_TRUE(deskHasImage(QString("https://cdn.test/kopi.png")));
}

} // namespace dg::test
