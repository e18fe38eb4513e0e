/*
 * Checks the store list: its paging and search query, the store record's round trip through JSON,
 * and its strict parsing.
 */
#include "repository/r_main/ri_main.h"
#include "support/service_test.h"

namespace dg::test {

class RMainTest : public ServiceTest {
protected:
    std::shared_ptr<RMain> rMain = std::make_shared<RIMain>(api);
};

TEST_F(RMainTest, ListsStoresAndKeepsTheirPositionAsText)
{
    const auto answer = await(rMain->getStoreList("", 1));

    // The empty search text is left out instead of being sent as an empty name.
    EXPECT_EQ(lastRequest().query, (QMap<QString, QString>{{"limit", "10"}, {"page", "1"}}));
    ASSERT_EQ(answer.stores.orEmpty().size(), 2u);
    const StoreModel& store = answer.stores->front();
    EXPECT_EQ(store.isDefault, true);
    EXPECT_EQ(store.toJson()["lang"], "-6.9175");
    EXPECT_EQ(StoreModel::fromJson(store.toJson()), store);
}

TEST_F(RMainTest, ASearchTextArrivesUnchanged)
{
    EXPECT_EQ(await(rMain->getStoreList("a+b %41&é", 1)).totalRows, 0);
    // Unencoded, the plus could be read as a space and the ampersand would start a new parameter.
    EXPECT_EQ(lastRequest().query["name"], "a+b %41&é");
}

TEST_F(RMainTest, OneWrongTypeFailsTheWholeAnswer)
{
    // The first store is fine; the text "true" in the second is enough to lose both.
    service.inject(Fault::answer("/stores", R"({"stores":[{"id":"1"},{"is_default":"true"}]})"_js));
    failureOf<ParseFailure>(rMain->getStoreList("", 1));
}

} // namespace dg::test
