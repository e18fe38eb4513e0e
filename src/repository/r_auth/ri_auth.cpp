/*
 * Turns each account operation into one HTTP request on the shared Api and returns the task of the
 * decoded answer. Calls that must work without a session go through postAsGuest, or through
 * directory for the pick lists, and both switch auth off. The remaining calls use the plain post
 * and get of Api and leave its auth setting alone. Nothing is kept here between calls, so the
 * order of a flow, such as ask, verify, change, is up to the caller.
 */
#include "repository/r_auth/ri_auth.h"

#include "core/api/app_url.h"

namespace dg {
namespace {

// Not a coroutine: it hands on the task of req, and path and data are moved into the request, so
// nothing in it has to outlive the call. Record needs a static fromJson.
template <class Record>
Task<Record> postAsGuest(Api& api, ApiPath path, Json data)
{
    return api.req(Record::fromJson, NetworkMethod::post, std::move(path), {.auth = false, .data = std::move(data)});
}

// Pass a string literal as key: the decoder captures the bare pointer and reads it when the answer
// arrives, after this function has returned. The filter may be a temporary, since it is merged
// into the query before the return.
Task<std::vector<IdNameModel>> directory(Api& api, ApiPath path, const char* key, const Json& filter = Json::object())
{
    // The filter is merged over the default, so a "limit" in it would win. For a province "7" the
    // query becomes limit 100 and province 7; no page is asked for, so one answer has to hold the
    // list.
    Json query{{"limit", 100}};
    query.update(filter);
    return api.req([key](const Json& json) { return IdNameModel::listOf(json, key); }, NetworkMethod::get,
                   AppWebReportsUrl::on(api, std::move(path)), {.auth = false, .query = std::move(query)});
}

} // namespace

Task<LoginResponseModel> RIAuth::login(EnLoginParam param)
{
    return postAsGuest<LoginResponseModel>(*api_, "/authentication/signin", param.toJson());
}

Task<MainStatusModel> RIAuth::logout()
{
    return api_->post<MainStatusModel>("/authentication/signout");
}

// Runs before the account exists, so it names the email itself; otpRegister sends no body and
// relies on the request's auth instead.
Task<MainStatusModel> RIAuth::requestRegisterEmailOtp(QString email, QString name)
{
    return postAsGuest<MainStatusModel>(*api_, "/authentication/register/otp/email",
                                        {{"email", email}, {"name", name}});
}

Task<LoginResponseModel> RIAuth::registerAccount(EnRegisterParam param)
{
    return postAsGuest<LoginResponseModel>(*api_, "/authentication/register", param.toJson());
}

Task<MainStatusModel> RIAuth::otpRegister()
{
    return api_->post<MainStatusModel>("/authentication/register/send-verify-code");
}

Task<MainStatusModel> RIAuth::verifyOTPRegister(QString code)
{
    return api_->post<MainStatusModel>("/authentication/register/mail-verification", {{"two_factor_code", code}});
}

Task<BusinessResponseModel> RIAuth::registerBusiness(EnBusinessParam param)
{
    return api_->post<BusinessResponseModel>("/authentication/register/business", param.toJson());
}

Task<std::vector<IdNameModel>> RIAuth::businessTypes()
{
    return directory(*api_, "/master/business-type", "types");
}

Task<std::vector<IdNameModel>> RIAuth::provinces()
{
    return directory(*api_, "/directory/provinces", "provinces");
}

// The id comes from an entry of provinces, and an entry of this list in turn gives the cityId for
// districts.
Task<std::vector<IdNameModel>> RIAuth::cities(QString provinceId)
{
    return directory(*api_, "/directory/cities", "cities", {{"province", provinceId}});
}

Task<std::vector<IdNameModel>> RIAuth::districts(QString cityId)
{
    return directory(*api_, "/directory/districts", "districts", {{"city", cityId}});
}

// First of three guest steps. The two that follow, verifyOTPPassword and updatePassword, both send
// an EnOTPPasswordParam and differ only in the path.
Task<MainStatusModel> RIAuth::otpPassword(QString email)
{
    return postAsGuest<MainStatusModel>(*api_, "/authentication/forget-password/ask-code", {{"email", email}});
}

Task<MainStatusModel> RIAuth::verifyOTPPassword(EnOTPPasswordParam param)
{
    return postAsGuest<MainStatusModel>(*api_, "/authentication/forget-password/verification-code", param.toJson());
}

Task<MainStatusModel> RIAuth::updatePassword(EnOTPPasswordParam param)
{
    return postAsGuest<MainStatusModel>(*api_, "/authentication/forget-password/change", param.toJson());
}

Task<LoginResponseModel> RIAuth::getProfile()
{
    return api_->get<LoginResponseModel>("/authentication/profile");
}

Task<LoginResponseModel> RIAuth::updateProfile(EnUpdateProfileParam param)
{
    return api_->post<LoginResponseModel>("/authentication/profile/update", param.toJson());
}

Task<MainStatusModel> RIAuth::changePassword(EnChangePasswordParam param)
{
    return api_->post<MainStatusModel>("/authentication/profile/password", param.toJson());
}

Task<MainStatusModel> RIAuth::otpEmail(EnOTPEmailParam param)
{
    return api_->post<MainStatusModel>("/authentication/profile/email/ask-code", param.toJson());
}

// Takes the same parameter type as otpEmail, so only the path decides whether a code is requested
// or the address is changed. The phone pair below works the same way.
Task<MainStatusModel> RIAuth::changeEmail(EnOTPEmailParam param)
{
    return api_->post<MainStatusModel>("/authentication/profile/email/change-email", param.toJson());
}

Task<MainStatusModel> RIAuth::otpPhone(EnOTPPhoneParam param)
{
    return api_->post<MainStatusModel>("/authentication/profile/ask-verification", param.toJson());
}

Task<MainStatusModel> RIAuth::changePhone(EnOTPPhoneParam param)
{
    return api_->post<MainStatusModel>("/authentication/profile/phone", param.toJson());
}

} // namespace dg
