/*
 * Checks form values one rule at a time and returns the message of the first rule that is broken,
 * or nullopt when none is. Emptiness comes first, so a blank field is not told that its format is
 * wrong. The checks work on trimmed copies, except that passwords are measured as typed.
 */
#include "core/utils/validator.h"

#include "base/decimal.h"

#include <QRegularExpression>

namespace dg::Validation {

Error required(const QString& value, const QString& label)
{
    return value.trimmed().isEmpty() ? Error(label + " tidak boleh kosong.") : std::nullopt;
}

// The returned function owns its label, so it can outlive the string that was passed in.
std::function<Error(const QString&)> requiredAs(QString label)
{
    return [label = std::move(label)](const QString& value) { return required(value, label); };
}

Error amount(const QString& value)
{
    // The dots have to go before parsing, or "15.000" would be read as 15 and not as 15000. Text
    // that is no number gets the same message as an empty field.
    const auto number = Decimal::parse(QString(value).remove(u'.').trimmed());
    if (!number)
        return "Nominal tidak boleh kosong.";
    if (number->sign() <= 0)
        return "Nominal harus lebih dari 0.";
    // Beyond this a JSON number is no longer exact.
    if (!number->toInt64())
        return "Nominal terlalu besar.";
    return std::nullopt;
}

Error email(const QString& value)
{
    static const QRegularExpression pattern(R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)",
                                            QRegularExpression::UseUnicodePropertiesOption);
    const QString address = value.trimmed();
    if (address.isEmpty())
        return "Email tidak boleh kosong";
    if (!pattern.match(address).hasMatch())
        return "Format email salah";
    return std::nullopt;
}

Error loginPassword(const QString& value)
{
    return value.isEmpty() ? Error("Password tidak boleh kosong") : std::nullopt;
}

Error phone(const QString& value)
{
    const QString number = value.trimmed();
    if (number.isEmpty())
        return "No ponsel tidak boleh kosong";
    // A leading "+" or a space between groups is refused too, as only 0 to 9 pass.
    if (std::ranges::any_of(number, [](QChar c) { return c < u'0' || c > u'9'; }))
        return "No ponsel hanya boleh angka";
    if (number.size() < 9 || number.size() > 15)
        return "No ponsel harus 9 sampai 15 digit";
    return std::nullopt;
}

Error NewPassword::operator()(const QString& value, const std::optional<QString>& confirmPassword) const
{
    // Only this check sees the trimmed value. Eight spaces are refused as empty, while the limits
    // below count the spaces around a password, and the confirmation has to match them.
    if (auto empty = loginPassword(value.trimmed()))
        return empty;
    if (value.size() < 8)
        return "Password minimal 8 karakter";
    if (value.size() > 20)
        return "Password maksimal 20 karakter";
    // Skipped when no confirmation is given, so the same check serves a field that stands alone.
    if (confirmPassword && *confirmPassword != value)
        return "Konfirmasi password tidak cocok";
    return std::nullopt;
}

Error OneTimeCode::operator()(const QString& value, int length) const
{
    const QString code = value.trimmed();
    if (code.isEmpty())
        return "Kode OTP tidak boleh kosong";
    if (code.size() != length)
        return QString("Kode OTP harus %1 digit").arg(length);
    return std::nullopt;
}

} // namespace dg::Validation
