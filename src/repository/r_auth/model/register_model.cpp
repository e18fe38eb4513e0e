/*
 * Converts the directory entries, the business sign-up and its answer between JSON and plain
 * structs.
 */
#include "repository/r_auth/model/register_model.h"

#include "base/json.h"

namespace dg {

IdNameModel IdNameModel::fromJson(const Json& json)
{
    // The id is trimmed, so one made of blanks becomes empty and `listOf` drops its entry.
    return {textOf(json, "id").trimmed(), textOf(json, "name")};
}

std::vector<IdNameModel> IdNameModel::listOf(const Json& json, std::string_view key)
{
    std::vector<IdNameModel> entries;
    // A value that is not an array is skipped, which leaves the list empty instead of failing.
    if (const Json& list = member(json, key); list.is_array())
        std::ranges::transform(list, std::back_inserter(entries), fromJson);
    std::erase_if(entries, [](const IdNameModel& entry) { return entry.id.isEmpty(); });
    return entries;
}

Json IdNameModel::toJson() const
{
    return {{"id", id}, {"name", name}};
}

Json EnBusinessParam::toJson() const
{
    // The subscription type is always `retail`, and each region is sent as an object with its id
    // and name.
    return {{"name", name},
            {"business_type_id", businessTypeId},
            {"address", address},
            {"business_type_subscribe", "retail"},
            {"province", province.toJson()},
            {"city", city.toJson()},
            {"district", district.toJson()}};
}

BusinessResponseModel BusinessResponseModel::fromJson(const Json& json)
{
    // The key is `businessid` in lower case, unlike the member's name.
    return {textOf(json, "message"), textOf(json, "businessid").trimmed()};
}

} // namespace dg
