#include "feature/auth/controller/c_login.h"

#include "feature/auth/auth_route.h"
#include "feature/main/main_route.h"

namespace dg {
namespace {

void next(const UserModel& account)
{
    account.business.orEmpty().isEmpty() ? AuthRoute::toBusiness(true) : MainRoute::toChooseStore(true);
}

} // namespace

Task<LoginOutcome> CLogin::onLogin()
{
    if (status->isLoading() || !formKey.validate())
        co_return LoginOutcome::invalid;
    co_return (co_await submit(status, signIn({email.trimmed(), password()}))).value_or(LoginOutcome::failed);
}

Task<LoginOutcome> CLogin::signIn(EnLoginParam credentials)
{
    const auto answer = co_await rAuth_->login(credentials);
    const QString token = answer.token.orEmpty();
    const UserModel account = answer.detail.orEmpty();
    if (token.isEmpty())
        throw ParseFailure();

    if (account.verify == true) {
        co_await oMain_->startSession(token, account);
        WSnackBar::show(answer.message, WSnackBarType::success);
        if (route()->isOpen())
            next(account);
        co_return LoginOutcome::signedIn;
    }

    co_await oMain_->setToken(token);
    if (route()->isOpen()) {
        MainRoute::toOTP({.type = EOTPType::registration,
                          .target = credentials.email,
                          .onVerify = [self = share(this), token, account](QString code, RouteRef page) {
                              return self->onVerifySuccess(std::move(code), token, account, std::move(page));
                          }});
    }
    co_return LoginOutcome::needsVerification;
}

Task<> CLogin::onVerifySuccess(QString code, QString token, UserModel account, RouteRef codePage)
{
    const auto answer = co_await rAuth_->verifyOTPRegister(code);
    account.verify = true;
    co_await oMain_->startSession(token, account);
    WSnackBar::show(answer.message, WSnackBarType::success);
    if (codePage->isOpen() || route()->isOpen())
        next(account);
}

} // namespace dg
