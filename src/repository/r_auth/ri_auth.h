/*
 * Declares the RAuth implementation that sends account calls over one shared Api. Callers hold it
 * as an RAuth and await the returned tasks; the Api is its only state.
 */
#pragma once

#include "repository/r_auth/r_auth.h"

namespace dg {

// A forward declaration is enough, because a shared_ptr can be held and released while its type is
// incomplete. Code that calls into Api needs the full header, as the source file has.
class Api;

class RIAuth final : public RAuth {
public:
    // The pointer must not be null, since the methods dereference it without a test. Sharing
    // ownership keeps the Api alive for as long as this object.
    explicit RIAuth(std::shared_ptr<Api> api) : api_(std::move(api)) {}

    Task<LoginResponseModel> login(EnLoginParam param) override;
    Task<MainStatusModel> logout() override;
    Task<MainStatusModel> requestRegisterEmailOtp(QString email, QString name) override;
    Task<LoginResponseModel> registerAccount(EnRegisterParam param) override;
    Task<MainStatusModel> otpRegister() override;
    Task<MainStatusModel> verifyOTPRegister(QString code) override;
    Task<BusinessResponseModel> registerBusiness(EnBusinessParam param) override;
    Task<std::vector<IdNameModel>> businessTypes() override;
    Task<std::vector<IdNameModel>> provinces() override;
    Task<std::vector<IdNameModel>> cities(QString provinceId) override;
    Task<std::vector<IdNameModel>> districts(QString cityId) override;
    Task<MainStatusModel> otpPassword(QString email) override;
    Task<MainStatusModel> verifyOTPPassword(EnOTPPasswordParam param) override;
    Task<MainStatusModel> updatePassword(EnOTPPasswordParam param) override;
    Task<LoginResponseModel> getProfile() override;
    Task<LoginResponseModel> updateProfile(EnUpdateProfileParam param) override;
    Task<MainStatusModel> changePassword(EnChangePasswordParam param) override;
    Task<MainStatusModel> otpEmail(EnOTPEmailParam param) override;
    Task<MainStatusModel> changeEmail(EnOTPEmailParam param) override;
    Task<MainStatusModel> otpPhone(EnOTPPhoneParam param) override;
    Task<MainStatusModel> changePhone(EnOTPPhoneParam param) override;

private:
    std::shared_ptr<Api> api_;
};

} // namespace dg
