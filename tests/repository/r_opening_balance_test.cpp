/*
 * Follows opening balances through listing, creating, updating and voiding, and checks which parts
 * of an answer may be odd. Values left empty are dropped from requests. In answers, many wrong
 * shapes fall back to defaults, while a few fields still fail the whole call. The id used for
 * update and void comes from the record created first.
 */
#include "repository/r_opening_balance/ri_opening_balance.h"
#include "support/service_test.h"

namespace dg::test {

class ROpeningBalanceTest : public ServiceTest {
protected:
    std::shared_ptr<ROpeningBalance> repository = std::make_shared<RIOpeningBalance>(api);
};

TEST_F(ROpeningBalanceTest, RequestsLeaveOutWhatIsEmpty)
{
    await(repository->getList({.search = "  "}));
    // A search of blanks counts as empty, and a list asked for without a kind defaults to
    // receivable.
    EXPECT_EQ(lastRequest().query, (QMap<QString, QString>{{"kind", "receivable"}, {"limit", "10"}, {"page", "1"}}));

    const EnOpeningBalanceParam param{.kind = OpeningKind::payable, .contactId = "supplier-1", .amount = "5000"};
    const QString id = await(repository->create(param)).openingBalance.id;
    EXPECT_EQ(lastRequest().body, R"({"kind":"payable","contact_id":"supplier-1","amount":"5000"})");
    await(repository->update(id, param));
    // The same param was used to create the record, but an update leaves out its kind.
    EXPECT_EQ(lastRequest().body, R"({"contact_id":"supplier-1","amount":"5000"})");
    EXPECT_TRUE(await(repository->voidBalance(id, " ")).openingBalance.isVoid());
    // The blank text passed when voiding is dropped, which leaves an empty object as the body.
    EXPECT_EQ(lastRequest().body, "{}");
}

TEST_F(ROpeningBalanceTest, OddShapesReadAsDefaults)
{
    // This single answer serves the list, access, contacts and remove calls below.
    service.inject(Fault::answer("", R"({"opening_balances":[7,{"kind":"x","amount":150000.0,"paid":" ","due":1500.5,
        "contact":3}],"customers":{},"permissions":["opening_balance_view","OPENING_BALANCE_CREATE",1]})"_js));

    const auto list = await(repository->getList({}));
    ASSERT_EQ(list.openingBalances.size(), 1u);
    const OpeningBalanceModel& record = list.openingBalances.front();
    // The bare 7 is skipped, leaving one record. Its 150000.0 loses the empty fraction while
    // 1500.5 keeps its own, a blank paid reads as "0", and a contact that is not an object is
    // shown as "-".
    EXPECT_EQ((QStringList{record.amount, record.paid, record.due, record.contact.name, list.summary.due}),
              (QStringList{"150000", "0", "1500.5", "-", "0"}));
    EXPECT_TRUE(record.kind == OpeningKind::receivable && record.editable() && record.canPay());

    const OpeningAccess access = await(repository->access());
    // Permission names are matched with their case, so the one in capitals grants nothing.
    EXPECT_TRUE(access.view && !access.create && !access.remove && !access.payment);
    EXPECT_TRUE(await(repository->contacts(OpeningKind::receivable, "")).empty());
    EXPECT_FALSE(await(repository->remove("1")));
}

TEST_F(ROpeningBalanceTest, WhatCannotBeReadFails)
{
    // Each call trips over a different part: the detail over a list where an object belongs, the
    // list over a count sent as text, and remove over a numeric message.
    service.inject(Fault::answer("", R"({"opening_balance":[],"summary":{"count":"2"},"message":5})"_js));
    failureOf<ParseFailure>(repository->getDetail("1"));
    failureOf<ParseFailure>(repository->getList({}));
    failureOf<ParseFailure>(repository->remove("1"));
}

} // namespace dg::test
