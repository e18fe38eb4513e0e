#include "feature/auth/controller/c_register.h"

#include "core/utils/formatter.h"
#include "core/widget/w_snack_bar.h"
#include "feature/auth/auth_route.h"
#include "feature/main/main_route.h"

#include <QRegularExpression>

namespace dg {
namespace {

QString orDefault(const std::optional<QString>& text, const QString& fallback)
{
    return text && !text->isEmpty() ? *text : fallback;
}

} // namespace

QString normalizeWaNumber(const QString& text)
{
    QString digits = Formatter::digits(text);
    if (digits.startsWith(u'0'))
        digits = "62" + digits.mid(1);
    if (!digits.isEmpty() && !digits.startsWith("62"))
        digits = "62" + digits;
    return digits;
}

QString otpCode(const QString& text)
{
    const QString digits = Formatter::digits(text);
    return digits.isEmpty() ? text.trimmed() : "DG-" + digits;
}

void CRegister::setTerms(bool accepted)
{
    termsAccepted = accepted;
    if (accepted)
        termsError = std::nullopt;
}

Task<RegisterOutcome> CRegister::next()
{
    if (status->isLoading())
        co_return RegisterOutcome::invalid;
    const bool valid = accountKey.validate();
    termsError = termsAccepted() ? std::nullopt : std::optional<QString>("Setujui syarat dan ketentuan dulu");
    if (!valid || !termsAccepted())
        co_return RegisterOutcome::invalid;
    if (lastSent_ == email()) {
        step = 2;
        co_return RegisterOutcome::codeSent;
    }
    co_return co_await send(true);
}

Task<RegisterOutcome> CRegister::send(bool moveToStep2)
{
    const QString address = email();
    const auto message = co_await submit(status, requestCode(address, name.trimmed()));
    if (!message)
        co_return RegisterOutcome::failed;
    lastSent_ = address;
    startCooldown();
    // The address may have been edited while the code was on its way: then the step stays, and the next submit
    // sends to the new one.
    if (moveToStep2 && email() == address)
        step = 2;
    WSnackBar::show(orDefault(*message, "Kode OTP telah dikirim ke " + address), WSnackBarType::success);
    co_return RegisterOutcome::codeSent;
}

Task<std::optional<QString>> CRegister::requestCode(QString address, QString name)
{
    co_return (co_await rAuth_->requestRegisterEmailOtp(std::move(address), std::move(name))).message.plain();
}

void CRegister::startCooldown()
{
    timer_.stop();
    cooldownRemaining = int(cooldown_.count());
    if (cooldownRemaining() <= 0)
        return;
    timer_.repeat(std::chrono::seconds(1), [this] {
        cooldownRemaining = cooldownRemaining() - 1;
        if (cooldownRemaining() < 1)
            timer_.stop();
    });
}

Task<RegisterOutcome> CRegister::resend()
{
    if (cooldownRemaining() >= 1 || status->isLoading())
        co_return RegisterOutcome::invalid;
    co_return co_await send(false);
}

Task<RegisterOutcome> CRegister::registerAccount()
{
    if (status->isLoading() || !codeKey.validate())
        co_return RegisterOutcome::invalid;
    const auto answer = co_await submit(status, signUp({.name = name.trimmed(),
                                                        .email = email(),
                                                        .phone = normalizeWaNumber(phone()),
                                                        .password = password(),
                                                        .passwordConfirmation = confirm(),
                                                        .emailCode = otpCode(code()),
                                                        .affiliateCode = ""}));
    if (!answer)
        co_return RegisterOutcome::failed;
    WSnackBar::show(orDefault(answer->message.plain(), "Akun berhasil dibuat"), WSnackBarType::success);
    if (route()->isOpen())
        answer->detail.orEmpty().business.orEmpty().isEmpty() ? AuthRoute::toBusiness(true)
                                                              : MainRoute::toChooseStore(true);
    co_return RegisterOutcome::registered;
}

Task<LoginResponseModel> CRegister::signUp(EnRegisterParam param)
{
    LoginResponseModel answer = co_await rAuth_->registerAccount(std::move(param));
    const QString token = answer.token.orEmpty();
    if (token.isEmpty())
        throw ParseFailure();
    UserModel account = answer.detail.orEmpty();
    account.verify = true;
    co_await oMain_->startSession(token, account);
    answer.detail = account;
    co_return answer;
}

std::optional<QString> CRegister::validateName(const QString& value)
{
    const auto length = value.trimmed().size();
    if (length == 0)
        return "Nama wajib diisi";
    if (length < 3)
        return "Nama minimal 3 karakter";
    if (length > 200)
        return "Nama maksimal 200 karakter";
    return std::nullopt;
}

std::optional<QString> CRegister::validatePhone(const QString& value)
{
    const auto length = normalizeWaNumber(value).size();
    if (length == 0)
        return "Nomor WhatsApp wajib diisi";
    if (length < 10 || length > 15)
        return "Nomor WhatsApp tidak valid";
    return std::nullopt;
}

std::optional<QString> CRegister::validatePassword(const QString& value)
{
    if (value.isEmpty())
        return "Kata sandi wajib diisi";
    if (value.size() < 8)
        return "Kata sandi minimal 8 karakter";
    if (value.size() > 20)
        return "Kata sandi maksimal 20 karakter";
    return std::nullopt;
}

std::optional<QString> CRegister::validateConfirm(const QString& value) const
{
    if (value.isEmpty())
        return "Ulangi kata sandi";
    if (value != password())
        return "Kata sandi tidak sama";
    return std::nullopt;
}

std::optional<QString> CRegister::validateCode(const QString& value)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern("\\d{4,8}"));
    const QString code = value.trimmed();
    if (code.isEmpty())
        return "Kode OTP wajib diisi";
    if (!pattern.match(code).hasMatch())
        return "Kode OTP berupa angka";
    return std::nullopt;
}

} // namespace dg
