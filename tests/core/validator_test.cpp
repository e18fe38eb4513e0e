#include "core/utils/validator.h"
#include "support/waiting.h"

namespace dg::test {

TEST(Validation, GivesTheFirstErrorOfEachField)
{
    using namespace Validation;
    const auto confirmation = [](const QString& value) { return password(value, "rahasia123"); };
    const std::tuple<std::function<Error(const QString&)>, const char*, Error> cases[]{
        {requiredAs("Nama"), "   ", "Nama tidak boleh kosong."},
        {requiredAs("Nama"), "a", {}},
        {amount, "1.500", {}},
        {amount, "1,5", "Nominal tidak boleh kosong."},
        {amount, "0", "Nominal harus lebih dari 0."},
        {amount, "-5", "Nominal harus lebih dari 0."},
        {email, " sari@toko.test ", {}},
        {email, "  ", "Email tidak boleh kosong"},
        {email, "sari@toko", "Format email salah"},
        {email, "sa\u00a0ri@toko.test", "Format email salah"},
        {email, "a@b@toko.test", "Format email salah"},
        {loginPassword, "   ", {}},
        {loginPassword, "", "Password tidak boleh kosong"},
        {password, "         ", "Password tidak boleh kosong"},
        {password, "1234567", "Password minimal 8 karakter"},
        {password, "  abcdef", {}},
        {password, "12345678901234567890", {}},
        {password, "123456789012345678901", "Password maksimal 20 karakter"},
        {confirmation, "Rahasia123", "Konfirmasi password tidak cocok"},
        {phone, " 081234567 ", {}},
        {phone, " ", "No ponsel tidak boleh kosong"},
        {phone, "+628123456789", "No ponsel hanya boleh angka"},
        {phone, "08123456", "No ponsel harus 9 sampai 15 digit"},
        {phone, "0812345678901234", "No ponsel harus 9 sampai 15 digit"},
        {otp, " abcdef ", {}},
        {otp, "", "Kode OTP tidak boleh kosong"},
        {otp, "12345", "Kode OTP harus 6 digit"},
    };
    for (const auto& [validate, value, error] : cases)
        EXPECT_EQ(validate(value), error) << value;
}

} // namespace dg::test
