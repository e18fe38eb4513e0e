#pragma once

#include "base/json_fwd.h"

#include <QString>

#include <string_view>
#include <vector>

namespace dg {

/// An entry of a public directory: a business type, a province, a city or a district.
struct IdNameModel {
    QString id;
    QString name;

    static IdNameModel fromJson(const Json& json);
    /// The entries under `key` that have an id. An answer of any other shape is an empty list.
    static std::vector<IdNameModel> listOf(const Json& json, std::string_view key);
    Json toJson() const;

    bool operator==(const IdNameModel& other) const { return id == other.id; }
};

struct EnBusinessParam {
    QString name;
    QString businessTypeId;
    QString address;
    IdNameModel province;
    IdNameModel city;
    IdNameModel district;

    Json toJson() const;
};

struct BusinessResponseModel {
    QString message;
    QString businessId;

    static BusinessResponseModel fromJson(const Json& json);
};

} // namespace dg
