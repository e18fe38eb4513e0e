#pragma once

#include "core/controllers/screen_controller.h"
#include "feature/shared/c_main.h"
#include "repository/r_auth/r_auth.h"
#include "ui/form.h"

namespace dg {

/// The business of an account that has none yet: its name, type, region and address.
class CBusinessRegister final : public ScreenController {
public:
    void onInit() override { spawn(loadLists()); }

    Task<> loadLists();
    Task<> pickProvince(IdNameModel item);
    Task<> pickCity(IdNameModel item);
    Task<bool> submit();

    static std::optional<QString> validateName(const QString& value);
    static std::optional<QString> validateAddress(const QString& value);

    FormKey formKey;
    TextController name;
    TextController address;
    Observable<std::vector<IdNameModel>> businessTypes;
    Observable<std::vector<IdNameModel>> provinces;
    Observable<std::vector<IdNameModel>> cities;
    Observable<std::vector<IdNameModel>> districts;
    Observable<std::optional<IdNameModel>> type;
    Observable<std::optional<IdNameModel>> province;
    Observable<std::optional<IdNameModel>> city;
    Observable<std::optional<IdNameModel>> district;
    Observable<Status> listStatus;
    Observable<bool> citiesLoading;
    Observable<bool> districtsLoading;
    Observable<Status> submitStatus;

private:
    using Lists = std::pair<std::vector<IdNameModel>, std::vector<IdNameModel>>;
    Task<Lists> fetchLists();
    Task<UserModel> registerBusiness(EnBusinessParam param);

    std::shared_ptr<RAuth> rAuth_ = find<RAuth>();
    std::shared_ptr<CMain> oMain_ = find<CMain>();
};

} // namespace dg
