/*
 * Builds the JSON bodies of the account requests from their parameter structs. Login, registration
 * and password change send each of their fields, while most bodies with optional fields pass
 * through `withoutNulls`.
 */
#include "repository/r_auth/entities/en_auth_param.h"

#include "base/json.h"

namespace dg {

Json EnLoginParam::toJson() const
{
    return {{"email", email}, {"password", password}};
}

Json EnRegisterParam::toJson() const
{
    // The e-mail code is nested: a code of 1234 is sent as `otp.email`, not as a field beside
    // `email`.
    return {{"name", name},
            {"email", email},
            {"phone", phone},
            {"password", password},
            {"password_confirmation", passwordConfirmation},
            {"affiliate_code", affiliateCode},
            {"otp", {{"email", emailCode}}}};
}

Json EnOTPPasswordParam::toJson() const
{
    return withoutNulls({{"email", email},
                         {"password", password},
                         {"password_confirmation", passwordConfirmation},
                         {"two_factor_code", twoFactorCode}});
}

Json EnOTPEmailParam::toJson() const
{
    // `with_code` is not optional, so it is sent when false too.
    return withoutNulls({{"email", email}, {"with_code", withCode}, {"code", code}});
}

Json EnOTPPhoneParam::toJson() const
{
    Json json{{"phone", phone}};
    // Without a code the body holds just the phone number; with one, `otp.whatsapp` is added.
    if (whatsappCode)
        json["otp"] = {{"whatsapp", *whatsappCode}};
    return json;
}

Json EnChangePasswordParam::toJson() const
{
    return {{"password", password}, {"new_password", newPassword}, {"password_confirmation", passwordConfirmation}};
}

Json EnUpdateProfileParam::toJson() const
{
    return withoutNulls({{"name", name}, {"ttl", ttl}, {"address", address}});
}

} // namespace dg
