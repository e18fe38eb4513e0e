#pragma once

#include "base/latest.h"
#include "base/observable.h"
#include "core/api/api_session.h"
#include "repository/r_auth/model/user_model.h"
#include "repository/r_main/model/store_model.h"
#include "repository/r_pos/model/setting_pos_model.h"

namespace dg {

class DatabaseHelper;
class IntroStorage;
class TokenStorage;

enum class ShiftState { unknown, open, closed, error };
enum class SessionStart { onboarding, login, chooseStore, main };

/// Who is signed in, in which store, and with which settings and shift.
class CMain final : public Shared, public ApiSession {
public:
    CMain(std::shared_ptr<DatabaseHelper> db, std::shared_ptr<IntroStorage> intro, std::function<void()> onSessionEnded,
          std::shared_ptr<TokenStorage> tokens);

    /// Rebuilds the session from the device, and says where the program starts.
    Task<SessionStart> restore();
    Task<> startSession(QString token, UserModel account);
    /// A token without a user, for an account that still has to confirm its e-mail.
    Task<> setToken(QString token);
    Task<> updateUser(UserModel account);
    Task<> chooseStore(StoreModel chosen);
    Task<> loadStoreContext();
    Task<> loadShift();
    /// Leaves the printer and the offline queue alone.
    Task<> clearSession();
    /// Leads to where a session begins, as the application wired it: the sign-in page.
    void toSessionStart() const { onSessionEnded_(); }

    Task<std::optional<QString>> token() override;
    std::optional<QString> storeId() const override { return store() ? store()->id.plain() : std::nullopt; }
    Task<> onUnauthorized() override;

    const std::shared_ptr<DatabaseHelper> db;
    const std::shared_ptr<IntroStorage> intro;

    Observable<std::optional<UserModel>> user;
    Observable<std::optional<StoreModel>> store;
    Observable<std::optional<SettingPosModel>> setting;
    Observable<ShiftState> shiftState;
    Observable<std::optional<QString>> shiftId;
    Observable<int> tabIndex;

private:
    Task<std::optional<QString>> safeToken();
    Task<> loadOffline();
    Task<> loadSetting();
    void setStore(std::optional<StoreModel> next);

    std::function<void()> onSessionEnded_;
    std::shared_ptr<TokenStorage> tokens_;
    /// Changes with the user and the store, so that an answer for an earlier one can be told and dropped.
    Latest context_;
};

} // namespace dg
