/*
 * Declares the account operations as an asynchronous interface. Signing up, resetting a password
 * and changing an e-mail or phone each pair a request for a code with a call that submits it. The
 * parameter structs carry the code, and this interface keeps no state between the two calls.
 */
#pragma once

#include "base/task.h"
#include "repository/r_auth/entities/en_auth_param.h"
#include "repository/r_auth/model/register_model.h"
#include "repository/r_auth/model/user_model.h"

namespace dg {

/// Accounts: signing in and up, the forgotten password, and the profile.
class RAuth : public Shared {
public:
    virtual Task<LoginResponseModel> login(EnLoginParam param) = 0;
    virtual Task<MainStatusModel> logout() = 0;

    // Takes the address and name directly, as there is no account yet. The code goes back in
    // `EnRegisterParam::emailCode`.
    virtual Task<MainStatusModel> requestRegisterEmailOtp(QString email, QString name) = 0;
    virtual Task<LoginResponseModel> registerAccount(EnRegisterParam param) = 0;
    /// Asks for the code that confirms the e-mail of the signed-in account.
    virtual Task<MainStatusModel> otpRegister() = 0;
    // Submits the code that `otpRegister` asked for.
    virtual Task<MainStatusModel> verifyOTPRegister(QString code) = 0;

    virtual Task<BusinessResponseModel> registerBusiness(EnBusinessParam param) = 0;
    virtual Task<std::vector<IdNameModel>> businessTypes() = 0;
    virtual Task<std::vector<IdNameModel>> provinces() = 0;
    // The directories form a chain: an id from `provinces` selects the cities, and an id from
    // `cities` selects the districts.
    virtual Task<std::vector<IdNameModel>> cities(QString provinceId) = 0;
    virtual Task<std::vector<IdNameModel>> districts(QString cityId) = 0;

    virtual Task<MainStatusModel> otpPassword(QString email) = 0;
    virtual Task<MainStatusModel> verifyOTPPassword(EnOTPPasswordParam param) = 0;
    // Takes the same parameters as the verification, now with the new password filled in.
    virtual Task<MainStatusModel> updatePassword(EnOTPPasswordParam param) = 0;

    // Shares its answer type with `login`; the account is in `detail`.
    virtual Task<LoginResponseModel> getProfile() = 0;
    virtual Task<LoginResponseModel> updateProfile(EnUpdateProfileParam param) = 0;
    virtual Task<MainStatusModel> changePassword(EnChangePasswordParam param) = 0;
    virtual Task<MainStatusModel> otpEmail(EnOTPEmailParam param) = 0;
    // Takes the same struct as `otpEmail`, whose optional `code` has room for the one received.
    virtual Task<MainStatusModel> changeEmail(EnOTPEmailParam param) = 0;
    virtual Task<MainStatusModel> otpPhone(EnOTPPhoneParam param) = 0;
    // Here the code travels in `whatsappCode`.
    virtual Task<MainStatusModel> changePhone(EnOTPPhoneParam param) = 0;
};

} // namespace dg
