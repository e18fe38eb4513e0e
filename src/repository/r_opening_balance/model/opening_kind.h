#pragma once

#include <QString>

#include <array>
#include <optional>

namespace dg {

/// Whether a customer owes the shop ("bon") or the shop owes a supplier ("hutang").
enum class OpeningKind { receivable, payable };

inline QString wireValue(OpeningKind kind)
{
    return kind == OpeningKind::payable ? "payable" : "receivable";
}

enum class OpeningStatusFilter { all, open, paid, voided };

struct OpeningStatusChoice {
    OpeningStatusFilter filter;
    const char* name;
    /// The value in a query; empty for none.
    const char* status;
    const char* label;
};

/// In the order of the enumeration.
inline constexpr std::array<OpeningStatusChoice, 4> openingStatusChoices{{
    {OpeningStatusFilter::all, "all", "", "Semua"},
    {OpeningStatusFilter::open, "open", "open", "Belum lunas"},
    {OpeningStatusFilter::paid, "paid", "paid", "Lunas"},
    {OpeningStatusFilter::voided, "voided", "void", "Dibatalkan"},
}};

} // namespace dg
