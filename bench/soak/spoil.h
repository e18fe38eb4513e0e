#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dg::soak {

/// The keys of the unsent sales that a plain reader still finds in `file`, with its log if one lies beside it, read
/// from copies in `scratch`, so that the file and its log stay as they are. A part that cannot be read is passed
/// over, from either end of the table.
std::vector<std::string> unsentSales(const std::string& file, const std::string& scratch);

/// The keys of the sales whose held order `file` still tells of, read as `unsentSales` reads: a hold that a sold cart
/// left to settle, or an unread notice that its order may still be open.
std::vector<std::string> salesWithOpenOrders(const std::string& file, const std::string& scratch);

/// Spoils `file` as a shop's disk may: "half" cuts it to half its length, "zero" writes zeros over all of it, "pages"
/// writes random bytes over random pages in the middle, "header" over its header, and "log" does as "pages" but
/// leaves its log beside it, where the others fold the log into the file first. Pages are spoiled until a check of a
/// copy finds the file damaged. Says whether it is; the same `seed` spoils the same file alike.
bool spoil(const std::string& file, const std::string& how, const std::string& scratch, std::uint64_t seed);

} // namespace dg::soak
