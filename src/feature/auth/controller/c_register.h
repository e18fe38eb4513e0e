#pragma once

#include "base/clock.h"
#include "core/controllers/screen_controller.h"
#include "feature/shared/c_main.h"
#include "repository/r_auth/r_auth.h"
#include "ui/form.h"

namespace dg {

enum class RegisterOutcome { codeSent, registered, failed, invalid };

/// The WhatsApp number as digits with the country code: 0812, +62 812 and 812 all give 62812.
QString normalizeWaNumber(const QString& text);
/// The code as the service expects it.
QString otpCode(const QString& text);

/// A new account in two steps: its data and a code to its e-mail, then that code.
class CRegister final : public ScreenController {
public:
    explicit CRegister(std::chrono::seconds cooldown = std::chrono::seconds(60)) : cooldown_(cooldown) {}
    void onClose() override { timer_.stop(); }

    Task<RegisterOutcome> next();
    Task<RegisterOutcome> resend();
    void back() { step = 1; }
    Task<RegisterOutcome> registerAccount();
    QString email() const { return emailText.trimmed(); }
    /// Where the code was really sent, else the address as typed.
    QString codeAddress() const { return lastSent_.value_or(email()); }
    void toggleTerms() { setTerms(!termsAccepted()); }
    void setTerms(bool accepted);

    static std::optional<QString> validateName(const QString& value);
    static std::optional<QString> validatePhone(const QString& value);
    static std::optional<QString> validatePassword(const QString& value);
    std::optional<QString> validateConfirm(const QString& value) const;
    static std::optional<QString> validateCode(const QString& value);

    FormKey accountKey;
    FormKey codeKey;
    TextController name;
    TextController emailText;
    TextController phone;
    TextController password;
    TextController confirm;
    TextController code;
    Observable<int> step{1};
    Observable<bool> termsAccepted;
    Observable<std::optional<QString>> termsError;
    Observable<bool> showPassword;
    Observable<Status> status;
    Observable<int> cooldownRemaining;

private:
    Task<RegisterOutcome> send(bool moveToStep2);
    Task<std::optional<QString>> requestCode(QString address, QString name);
    Task<LoginResponseModel> signUp(EnRegisterParam param);
    void startCooldown();

    std::chrono::seconds cooldown_;
    Timer timer_;
    std::optional<QString> lastSent_;
    std::shared_ptr<RAuth> rAuth_ = find<RAuth>();
    std::shared_ptr<CMain> oMain_ = find<CMain>();
};

} // namespace dg
