/*
 * Checks the store settings, the receipt settings and the support contact against the sandbox
 * service, by reading back what was written or by injecting odd answers.
 */
#include "repository/r_settings/ri_settings.h"
#include "support/service_test.h"

namespace dg::test {

class RSettingsTest : public ServiceTest {
protected:
    std::shared_ptr<RSettings> rSettings = std::make_shared<RISettings>(api);
};

TEST_F(RSettingsTest, ChangesAStoreAndReadsItBack)
{
    // The whole detail is sent back with one key changed, so the comparison below also shows that
    // no other key was lost.
    Json store = await(rSettings->getStoreDetail("store-2"));
    store["name"] = "Toko Baru";
    await(rSettings->updateStore("store-2", store));

    EXPECT_EQ(await(rSettings->getStoreDetail("store-2")), store);
    service.inject(Fault::status("/detail", 200));
    failureOf<ParseFailure>(rSettings->getStoreDetail("store-2"));
}

TEST_F(RSettingsTest, SendsAllSixReceiptKeys)
{
    await(rSettings->updateStruck("store-1", {.phoneStruck = true}));

    // Only the phone flag was set, yet the other five keys go out with their defaults, false or an
    // empty text.
    EXPECT_EQ(lastRequest().body, R"({"logo_struk":false,"name_struk":false,"address_struk":false,"phone_struk":true,)"
                                  R"("email_struk":false,"footer_text":""})");
    EXPECT_EQ(await(rSettings->getStruck("store-1")), (StoreStruckModel{false, false, false, true, false, ""}));
}

TEST_F(RSettingsTest, ABlankSupportNumberIsNone)
{
    // Padding is trimmed and a number becomes text, while blanks and null both mean that there is
    // no contact.
    const std::pair<Json, std::optional<QString>> cases[]{
        {" 62812 ", "62812"}, {62812, "62812"}, {"  ", {}}, {nullptr, {}}};
    for (const auto& [sent, number] : cases) {
        service.inject(Fault::answer("/contact-support", Json{{"whatsapp_contact", sent}}));
        EXPECT_EQ(await(rSettings->getContactSupport()), number);
    }
}

} // namespace dg::test
