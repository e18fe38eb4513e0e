/*
 * Holds the inputs of the account requests, each with a `toJson` that builds the request's body.
 * `Json` is only declared ahead here, so code that calls `toJson` needs `base/json.h`.
 */
#pragma once

#include "base/json_fwd.h"

#include <QString>

#include <optional>

// These hold passwords and codes, so none of them has a text form.

namespace dg {

struct EnLoginParam {
    QString email;
    QString password;

    Json toJson() const;
};

struct EnRegisterParam {
    QString name;
    QString email;
    QString phone;
    QString password;
    QString passwordConfirmation;
    QString emailCode;
    QString affiliateCode;

    Json toJson() const;
};

// Used both to verify the code and to set the new password, so the password fields may be unset.
struct EnOTPPasswordParam {
    QString email;
    std::optional<QString> password;
    std::optional<QString> passwordConfirmation;
    QString twoFactorCode;

    Json toJson() const;
};

// Used both to ask for a code and to change the address.
struct EnOTPEmailParam {
    QString email;
    bool withCode = false;
    std::optional<QString> code;

    Json toJson() const;
};

struct EnOTPPhoneParam {
    QString phone;
    // Unset leaves the whole `otp` object out of the body.
    std::optional<QString> whatsappCode;

    Json toJson() const;
};

struct EnChangePasswordParam {
    QString password;
    QString newPassword;
    QString passwordConfirmation;

    Json toJson() const;
};

// The name is a plain string and always present; the other two may be left unset.
struct EnUpdateProfileParam {
    QString name;
    std::optional<QString> ttl;
    std::optional<QString> address;

    Json toJson() const;
};

} // namespace dg
