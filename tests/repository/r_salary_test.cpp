/*
 * Checks salary slips and advances against the sandbox service. A slip's detail must agree with
 * its row in the list, and the body sent for an advance is compared as text, so the order of its
 * keys counts too.
 */
#include "repository/r_salary/ri_salary.h"
#include "support/service_test.h"

namespace dg::test {

class RSalaryTest : public ServiceTest {
protected:
    std::shared_ptr<RSalary> rSalary = std::make_shared<RISalary>(api);
};

TEST_F(RSalaryTest, ASlipOpensByItsNumericId)
{
    const SalaryModel slip = await(rSalary->getSalaries(1)).salaries->front();
    const SalaryDetailModel detail = await(rSalary->getSalaryDetail(*slip.id));
    EXPECT_EQ(detail.total.plain(), slip.total.plain());
    EXPECT_EQ(detail.date, QDate(2026, 2, 1).startOfDay());
    EXPECT_EQ(detail.tunjanganList->front().qty, "25");

    // A successful answer that carries no detail is a parse failure, not an empty slip.
    service.inject(Fault::answer("/detail/", R"({"status":true})"_js));
    failureOf<ParseFailure>(rSalary->getSalaryDetail(*slip.id));
}

TEST_F(RSalaryTest, AnAdvanceSendsItsDetailOnlyWhereItHasOne)
{
    await(rSalary->addKasbon(50000, "Obat"));
    EXPECT_EQ(lastRequest().body, R"({"amount":50000,"subject":"Obat"})");
    // An empty detail is left out of the body, just like one that was not given.
    await(rSalary->updateKasbon("kasbon-3", {.amount = 1, .subject = "A", .detail = ""}));
    EXPECT_EQ(lastRequest().body, R"({"amount":1,"subject":"A"})");
    await(rSalary->updateKasbon("kasbon-3", {.amount = 1, .subject = "A", .detail = "B"}));
    EXPECT_EQ(lastRequest().body, R"({"amount":1,"subject":"A","detail":"B"})");
}

TEST(KasbonModel, AnUnknownStatusDiffersFromNone)
{
    EXPECT_EQ(KasbonModel::fromJson(R"({"status":"rejected"})"_js).status, KasbonStatus::rejected);
    // A status of the wrong type still counts as a status and is written back as "unknown"; null
    // leaves it unset.
    EXPECT_EQ(KasbonModel::fromJson(R"({"status":7})"_js).toJson(), R"({"status":"unknown"})"_js);
    EXPECT_FALSE(KasbonModel::fromJson(R"({"status":null})"_js).status);
}

} // namespace dg::test
