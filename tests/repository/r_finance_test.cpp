/*
 * Creates a finance entry through the repository, finds it again by day and type, and checks how
 * entry types are read from JSON. The listing relies on the entry created just before it in the
 * same test.
 */
#include "repository/r_finance/ri_finance.h"
#include "support/service_test.h"

namespace dg::test {

class RFinanceTest : public ServiceTest {
protected:
    std::shared_ptr<RFinance> rFinance = std::make_shared<RIFinance>(api);
};

TEST_F(RFinanceTest, ANewEntryIsListedUnderItsDayAndType)
{
    const QDate day(2024, 3, 5);
    await(rFinance->create({.name = "Plastik",
                            .type = FinanceType::cashInt,
                            .date = day,
                            .categoryId = "finance-1",
                            .paymentMethodId = "payment-cash",
                            .nominal = 15000,
                            .integrateShiftRegister = false}));
    // The flag is sent as the word "no", and the fields left unset, ref_no and detail, go out as
    // empty strings.
    EXPECT_EQ(lastRequest().body,
              R"({"ref_no":"","name":"Plastik","type":"cash_int","date":"2024-03-05","category":{"id":"finance-1"},)"
              R"("integrate_shift_register":"no","payment_methode":"payment-cash","detail":"","nominal":15000})");

    EXPECT_EQ(await(rFinance->getList({.range = {day, day}})).data->at(0).type, FinanceType::cashInt);
    // Without a type filter the query has no type key at all.
    EXPECT_EQ(lastRequest().query.keys(), (QStringList{"end_date", "limit", "page", "start_date"}));
    EXPECT_EQ(await(rFinance->getList({.range = {day, day}, .type = FinanceType::expense})).totalRows, 0);
}

TEST(FinanceModel, AnUnknownTypeIsAnExpense)
{
    // An unknown type becomes an expense, but a missing one stays empty, so callers can tell the
    // two apart.
    EXPECT_EQ(FinanceModel::fromJson(R"({"type":"transfer"})"_js).type, FinanceType::expense);
    EXPECT_FALSE(FinanceModel::fromJson(R"({})"_js).type);
}

} // namespace dg::test
