#pragma once

#include "base/json_fwd.h"
#include "base/number.h"

#include <QByteArray>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <ranges>
#include <stdexcept>

namespace dg {

/// Its text never quotes the input, which may hold a secret.
struct JsonError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Throws `JsonError` for what is not JSON, is nested too deeply, or holds a number out of range.
Json parseJson(QByteArrayView text);
std::optional<Json> tryParseJson(QByteArrayView text);
QByteArray dumpJson(const Json& json);

/// The value under `key`; null where it is missing or `json` is no object.
const Json& member(const Json& json, std::string_view key);

/// The entries of an object that are not null.
Json withoutNulls(const Json& object);

/// The objects of a list, its other elements skipped; none where `json` is no list.
inline auto objectsOf(const Json& json)
{
    static const Json::array_t none;
    return std::views::filter(json.is_array() ? json.get_ref<const Json::array_t&>() : none,
                              [](const Json& element) { return element.is_object(); });
}

/// True only for the JSON value true.
inline bool isTrue(const Json& json)
{
    return json.is_boolean() && json.get<bool>();
}

/// The text form of the value under `key`; empty where it is missing or null.
QString textOf(const Json& json, std::string_view key);

// Strict readers: another JSON type throws `JsonError`.
const Json& asObject(const Json& json);
const Json& asArray(const Json& json);
// They give back what they were given, which must outlive the call.
const Json& asObject(Json&&) = delete;
const Json& asArray(Json&&) = delete;
QString asText(const Json& json);
bool asBool(const Json& json);
Number asNumber(const Json& json);

// Tolerant readers: another JSON type gives nothing.
std::optional<QString> ifText(const Json& json);
std::optional<Number> ifNumber(const Json& json);
/// The whole part of a number.
std::optional<qint64> ifInteger(const Json& json);

// Loose readers, for values that the service sends in several forms.
std::optional<QString> anyToString(const Json& json);
std::optional<bool> anyToBool(const Json& json);
std::optional<Number> anyToNumber(const Json& json);

void to_json(Json& json, const Number& number);

} // namespace dg

template <>
struct nlohmann::adl_serializer<QString> {
    static void to_json(dg::Json& json, const QString& text) { json = text.toStdString(); }
};

/// An empty optional is written as null.
template <class T>
struct nlohmann::adl_serializer<std::optional<T>> {
    static void to_json(dg::Json& json, const std::optional<T>& value) { json = value ? dg::Json(*value) : dg::Json(); }
};
