/*
 * Checks the requests that the authentication repository sends and how it reads the answers. A
 * shared helper awaits a call and then compares the path, the exact body and the presence of the
 * Authorization header of the last request received. Signing in and out runs against the sandbox
 * account, the form test replaces the answers with a plain 200, and the directory test feeds in a
 * deliberately untidy list.
 */
#include "repository/r_auth/ri_auth.h"
#include "support/service_test.h"

namespace dg::test {

class RAuthTest : public ServiceTest {
protected:
    // Names who makes the call: for a member the Authorization header must be present, for a guest
    // it must be absent.
    enum Sender { guest, member };

    template <class T>
    void expectPost(const Task<T>& call, Sender sender, const QString& path, const char* body)
    {
        SCOPED_TRACE(path.toStdString());
        // The call has to finish before lastRequest is read, otherwise the checks would look at an
        // earlier request.
        await(call);
        const auto request = lastRequest();
        EXPECT_EQ(request.method + ' ' + request.path, "POST /mobile-service/v1/authentication/" + path);
        EXPECT_EQ(request.body, body);
        EXPECT_EQ(request.headers.value("Authorization").has_value(), sender == member);
    }

    std::shared_ptr<RAuth> rAuth = std::make_shared<RIAuth>(api);
};

TEST_F(RAuthTest, SignsInWithoutShowingTheTokenAndSignsOut)
{
    failureOf<ClientFailure>(rAuth->login({sandbox::demoEmail, "salah"}));
    const auto answer = await(rAuth->login({sandbox::demoEmail, sandbox::demoPassword}));
    EXPECT_EQ(answer.detail->verify, true);
    // The token can be read from its field but must not show up in the printed form of the answer.
    EXPECT_FALSE(answer.toString().contains(*answer.token));

    // The test hands the token to the session itself, so that logout is sent with it.
    session->bearer = answer.token;
    await(rAuth->logout());
    // The session still holds the same token, and the service refuses it after the first logout.
    failureOf<UnauthorizedFailure>(rAuth->logout());
}

TEST_F(RAuthTest, SendsEachFormInItsShapeAndTheTokenOnlyWhereItBelongs)
{
    // One answer serves all the calls below, so throwaway values such as "e" will do and the
    // outgoing request is what counts.
    service.inject(Fault::status("/authentication", 200));
    expectPost(rAuth->requestRegisterEmailOtp("e", "n"), guest, "register/otp/email", R"({"email":"e","name":"n"})");
    // The affiliate code is sent as an empty string when not given, and the code from the mail is
    // nested under otp.
    expectPost(rAuth->registerAccount({"n", "e", "p", "s", "c", "1"}), guest, "register",
               R"({"name":"n","email":"e","phone":"p","password":"s","password_confirmation":"c","affiliate_code":"",)"
               R"("otp":{"email":"1"}})");
    // No form means an empty body, not an empty JSON object.
    expectPost(rAuth->otpRegister(), member, "register/send-verify-code", "");
    expectPost(rAuth->verifyOTPRegister("1"), member, "register/mail-verification", R"({"two_factor_code":"1"})");
    // The "retail" subscription is not among the arguments; the repository adds it.
    expectPost(rAuth->registerBusiness({"n", "t", "a", {"1", "P"}, {"2", "C"}, {"3", "D"}}), member,
               "register/business",
               R"({"name":"n","business_type_id":"t","address":"a","business_type_subscribe":"retail",)"
               R"("province":{"id":"1","name":"P"},"city":{"id":"2","name":"C"},"district":{"id":"3","name":"D"}})");
    expectPost(rAuth->otpPassword("e"), guest, "forget-password/ask-code", R"({"email":"e"})");
    expectPost(rAuth->verifyOTPPassword({.email = "e", .twoFactorCode = "1"}), guest,
               "forget-password/verification-code", R"({"email":"e","two_factor_code":"1"})");
    expectPost(rAuth->updatePassword({"e", "s", "c", "1"}), guest, "forget-password/change",
               R"({"email":"e","password":"s","password_confirmation":"c","two_factor_code":"1"})");
    expectPost(rAuth->updateProfile({"n"}), member, "profile/update", R"({"name":"n"})");
    // The old password travels as password and the new one as new_password.
    expectPost(rAuth->changePassword({"o", "s", "c"}), member, "profile/password",
               R"({"password":"o","new_password":"s","password_confirmation":"c"})");
    // Asking for a code sends with_code as false and leaves the code key out; the change below
    // sends both.
    expectPost(rAuth->otpEmail({"e"}), member, "profile/email/ask-code", R"({"email":"e","with_code":false})");
    expectPost(rAuth->changeEmail({"e", true, "1"}), member, "profile/email/change-email",
               R"({"email":"e","with_code":true,"code":"1"})");
    expectPost(rAuth->otpPhone({"p"}), member, "profile/ask-verification", R"({"phone":"p"})");
    // The code is nested under whatsapp here, where registration nests it under email.
    expectPost(rAuth->changePhone({"p", "1"}), member, "profile/phone", R"({"phone":"p","otp":{"whatsapp":"1"}})");
}

TEST_F(RAuthTest, ReadsDirectoriesFromTheWebBaseAndSkipsWhatHasNoId)
{
    // Three of these entries test the reading of ids: the blank id and the bare 5 are skipped, and
    // " 7 " is trimmed to "7".
    service.inject(Fault::answer(
        "/directory", R"({"cities":[{"id":12,"name":"Bandung"},{"id":" "},5,{"id":" 7 "}],"provinces":"x"})"_js));

    EXPECT_EQ(await(rAuth->cities("7")), (std::vector<IdNameModel>{{"12"}, {"7"}}));
    // Directories live under /service/v1, unlike the /mobile-service/v1 paths checked above.
    EXPECT_EQ(lastRequest().path, "/service/v1/directory/cities");
    EXPECT_EQ(lastRequest().query, (QMap<QString, QString>{{"limit", "100"}, {"province", "7"}}));
    EXPECT_FALSE(lastRequest().headers.value("Authorization"));
    // Provinces that are not a list read as an empty list and do not fail the call.
    EXPECT_TRUE(await(rAuth->provinces()).empty());
}

} // namespace dg::test
