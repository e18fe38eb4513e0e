#include "base/json.h"

namespace dg {
namespace {

// Copying, writing and reading records all recurse, so depth is refused before it can overflow the stack.
constexpr int maxDepth = 100;

bool isTooDeep(QByteArrayView text)
{
    int depth = 0;
    bool inText = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            inText = !inText;
        else if (inText)
            i += c == '\\' ? 1 : 0;
        else if (c == ']' || c == '}')
            --depth;
        else if ((c == '[' || c == '{') && ++depth > maxDepth)
            return true;
    }
    return false;
}

void expect(bool matches, const char* kind, const Json& json)
{
    if (!matches)
        throw JsonError(std::string("expected ") + kind + ", found " + json.type_name());
}

} // namespace

std::optional<Json> tryParseJson(QByteArrayView text)
{
    if (isTooDeep(text))
        return std::nullopt;
    Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded())
        return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(json));
}

Json parseJson(QByteArrayView text)
{
    auto json = tryParseJson(text);
    if (!json)
        throw JsonError("unreadable JSON");
    return std::move(*json);
}

QByteArray dumpJson(const Json& json)
{
    return QByteArray::fromStdString(json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

const Json& member(const Json& json, std::string_view key)
{
    static const Json null;
    if (json.is_object()) {
        for (const auto& [name, value] : json.get_ref<const Json::object_t&>()) {
            if (name == key)
                return value;
        }
    }
    return null;
}

Json withoutNulls(const Json& object)
{
    Json kept = Json::object();
    for (const auto& [key, value] : object.items()) {
        if (!value.is_null())
            kept[key] = value;
    }
    return kept;
}

QString textOf(const Json& json, std::string_view key)
{
    return anyToString(member(json, key)).value_or(QString());
}

const Json& asObject(const Json& json)
{
    expect(json.is_object(), "an object", json);
    return json;
}

const Json& asArray(const Json& json)
{
    expect(json.is_array(), "an array", json);
    return json;
}

QString asText(const Json& json)
{
    expect(json.is_string(), "a text", json);
    return QString::fromStdString(json.get_ref<const std::string&>());
}

bool asBool(const Json& json)
{
    expect(json.is_boolean(), "a boolean", json);
    return json.get<bool>();
}

Number asNumber(const Json& json)
{
    expect(json.is_number(), "a number", json);
    const bool beyondSigned = json.is_number_unsigned() && !std::in_range<qint64>(json.get<quint64>());
    return json.is_number_float() || beyondSigned ? Number(json.get<double>()) : Number(json.get<qint64>());
}

std::optional<QString> ifText(const Json& json)
{
    return json.is_string() ? std::optional(asText(json)) : std::nullopt;
}

std::optional<Number> ifNumber(const Json& json)
{
    return json.is_number() ? std::optional(asNumber(json)) : std::nullopt;
}

std::optional<qint64> ifInteger(const Json& json)
{
    return json.is_number() ? std::optional(asNumber(json).toInt64()) : std::nullopt;
}

std::optional<QString> anyToString(const Json& json)
{
    if (json.is_null())
        return std::nullopt;
    if (json.is_string())
        return asText(json);
    return json.is_number() ? asNumber(json).toString() : QString::fromUtf8(dumpJson(json));
}

std::optional<bool> anyToBool(const Json& json)
{
    if (json.is_boolean())
        return asBool(json);
    if (json.is_number())
        return asNumber(json) != 0;
    if (json.is_string())
        return QStringList{"1", "true", "yes", "active"}.contains(asText(json).toLower());
    return std::nullopt;
}

std::optional<Number> anyToNumber(const Json& json)
{
    if (!json.is_string())
        return ifNumber(json);
    const auto value = Decimal::parse(asText(json).trimmed());
    return value ? std::optional(Number(*value)) : std::nullopt;
}

void to_json(Json& json, const Number& number)
{
    json = number.isInteger() ? Json(number.toInt64()) : Json(double(number));
}

} // namespace dg
