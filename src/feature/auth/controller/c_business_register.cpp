#include "feature/auth/controller/c_business_register.h"

#include "core/widget/w_snack_bar.h"
#include "feature/main/main_route.h"

namespace dg {

Task<> CBusinessRegister::loadLists()
{
    if (auto lists = co_await track(listStatus, fetchLists())) {
        businessTypes = std::move(lists->first);
        provinces = std::move(lists->second);
    }
}

Task<CBusinessRegister::Lists> CBusinessRegister::fetchLists()
{
    // Both asked at once; the first failure is the one shown.
    auto types = rAuth_->businessTypes();
    auto regions = rAuth_->provinces();
    auto typesOutcome = co_await attempt(std::move(types));
    auto regionsOutcome = co_await attempt(std::move(regions));
    if (!typesOutcome)
        std::rethrow_exception(typesOutcome.error);
    if (!regionsOutcome)
        std::rethrow_exception(regionsOutcome.error);
    co_return Lists{std::move(*typesOutcome), std::move(*regionsOutcome)};
}

Task<> CBusinessRegister::pickProvince(IdNameModel item)
{
    if (province() == item)
        co_return;
    province = item;
    city = std::nullopt;
    district = std::nullopt;
    cities = std::vector<IdNameModel>();
    districts = std::vector<IdNameModel>();
    citiesLoading = true;
    auto answer = co_await attempt(rAuth_->cities(item.id));
    // An answer for a province that is no longer chosen belongs to nobody.
    if (province() != item)
        co_return;
    citiesLoading = false;
    if (answer)
        cities = std::move(*answer);
    else
        WSnackBar::show(messageOf(answer.error), WSnackBarType::danger);
}

Task<> CBusinessRegister::pickCity(IdNameModel item)
{
    if (city() == item)
        co_return;
    city = item;
    district = std::nullopt;
    districts = std::vector<IdNameModel>();
    districtsLoading = true;
    auto answer = co_await attempt(rAuth_->districts(item.id));
    if (city() != item)
        co_return;
    districtsLoading = false;
    if (answer)
        districts = std::move(*answer);
    else
        WSnackBar::show(messageOf(answer.error), WSnackBarType::danger);
}

Task<bool> CBusinessRegister::submit()
{
    if (submitStatus->isLoading() || !formKey.validate())
        co_return false;
    const auto answer = co_await ScreenController::submit(submitStatus, registerBusiness({.name = name.trimmed(),
                                                                                          .businessTypeId = type()->id,
                                                                                          .address = address.trimmed(),
                                                                                          .province = *province(),
                                                                                          .city = *city(),
                                                                                          .district = *district()}));
    if (!answer)
        co_return false;
    if (route()->isOpen())
        MainRoute::toChooseStore(true);
    co_return true;
}

Task<UserModel> CBusinessRegister::registerBusiness(EnBusinessParam param)
{
    const BusinessResponseModel answer = co_await rAuth_->registerBusiness(std::move(param));
    UserModel account = oMain_->user().value_or(UserModel());
    account.business = answer.businessId.isEmpty() ? QString("yes") : answer.businessId;
    co_await oMain_->updateUser(account);
    WSnackBar::show(answer.message.isEmpty() ? QString("Usaha berhasil didaftarkan") : answer.message,
                    WSnackBarType::success);
    co_return account;
}

std::optional<QString> CBusinessRegister::validateName(const QString& value)
{
    const auto length = value.trimmed().size();
    if (length == 0)
        return "Nama usaha wajib diisi";
    if (length > 200)
        return "Nama usaha maksimal 200 karakter";
    return std::nullopt;
}

std::optional<QString> CBusinessRegister::validateAddress(const QString& value)
{
    const auto length = value.trimmed().size();
    if (length == 0)
        return "Alamat wajib diisi";
    if (length < 10)
        return "Alamat minimal 10 karakter";
    return std::nullopt;
}

} // namespace dg
