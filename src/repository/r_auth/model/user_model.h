#pragma once

#include "base/record.h"

namespace dg {

/// Also the stored form of the signed-in account.
struct UserModel {
    Field<"id", QString> id;
    Field<"name", QString> name;
    Field<"email", QString> email;
    Field<"phone", QString> phone;
    Field<"ttl", QString> ttl;
    Field<"address", QString> address;
    Field<"saldo", Number> saldo;
    Field<"business", QString> business; // its id, empty until the business sign-up is done
    Field<"verify", bool> verify;        // the e-mail is confirmed
    Field<"photo", QString> photo;
    DG_RECORD(UserModel);
};

struct LoginResponseModel {
    Field<"status", bool> status;
    Field<"message", QString> message;
    SecretField<"token"> token;
    Field<"detail", UserModel> detail;
    DG_RECORD(LoginResponseModel);
};

/// A refusal arrives as a `Failure`, never as one of these, so callers need only the message.
struct MainStatusModel {
    Field<"status", bool> status;
    Field<"message", QString> message;
    DG_RECORD(MainStatusModel);
};

} // namespace dg
