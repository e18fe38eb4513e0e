#pragma once

#include <QString>

#include <functional>
#include <optional>

/// The checks of form fields. Each answers the text to show under the field, or nothing for a good value.
namespace dg::Validation {

using Error = std::optional<QString>;

Error required(const QString& value, const QString& label);
/// `required` for one field, in the form that a field takes.
std::function<Error(const QString&)> requiredAs(QString label);
/// For money that is typed with "." between the thousands.
Error amount(const QString& value);
Error email(const QString& value);
Error loginPassword(const QString& value);
Error phone(const QString& value);

// These two are objects so that they can be handed to a field in spite of their optional argument.

inline constexpr struct NewPassword {
    Error operator()(const QString& value, const std::optional<QString>& confirmPassword = {}) const;
} password;

inline constexpr struct OneTimeCode {
    Error operator()(const QString& value, int length = 6) const;
} otp;

} // namespace dg::Validation
