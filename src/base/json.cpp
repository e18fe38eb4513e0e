#include "base/json.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace dg {
namespace {

// Copying, writing and reading records all recurse, so depth is refused before it can overflow the stack.
constexpr std::size_t maxDepth = 100;

/// Builds what the library's own reader builds, but gives each object its members at once. The library adds them one by
/// one to a vector whose keys cannot be moved, so each time it grows it copies every member before, with all below it:
/// that was the most of reading a catalogue.
class TreeBuilder {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    bool null() { return put(Json()); }
    bool boolean(bool value) { return put(Json(value)); }
    bool number_integer(number_integer_t value) { return put(Json(value)); }
    bool number_unsigned(number_unsigned_t value) { return put(Json(value)); }
    bool number_float(number_float_t value, const string_t&) { return put(Json(value)); }
    bool string(string_t& value) { return put(Json(std::move(value))); }
    bool binary(binary_t& value) { return put(Json::binary(std::move(value))); }

    bool start_object(std::size_t) { return open(true); }
    bool key(string_t& name)
    {
        open_[depth_ - 1].key = std::move(name);
        return true;
    }
    bool end_object()
    {
        Open& closing = open_[--depth_];
        Json object = Json::object();
        auto& members = object.get_ref<Json::object_t&>();
        members.reserve(closing.members.size());
        if (closing.members.size() > narrow && closing.members.size() < places_t(-1))
            takeWide(closing.members, members);
        else
            takeNarrow(closing.members, members);
        closing.members.clear();
        return put(std::move(object));
    }
    bool start_array(std::size_t) { return open(false); }
    bool end_array()
    {
        Json array(std::move(open_[--depth_].values));
        open_[depth_].values.clear();
        return put(std::move(array));
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    Json result;

private:
    /// Up to this many members, looking through them is quicker than keeping a table of their places.
    static constexpr std::size_t narrow = 16;

    using Pending = std::vector<std::pair<string_t, Json>>;
    using places_t = std::uint32_t;

    // A repeated key keeps its first place and takes its last value, as the library's reader has it.

    static void takeNarrow(Pending& pending, Json::object_t& members)
    {
        for (auto& [name, value] : pending) {
            const auto same =
                std::ranges::find(members, name, [](const auto& member) -> const string_t& { return member.first; });
            if (same != members.end())
                same->second = std::move(value);
            else
                members.emplace_back(std::move(name), std::move(value));
        }
    }

    void takeWide(Pending& pending, Json::object_t& members)
    {
        const std::size_t count = pending.size();
        // At most half full, so that a name is found within a few slots.
        places_.assign(std::bit_ceil(2 * count), 0);
        const std::size_t mask = places_.size() - 1;
        // The low bits of a slot hold a place in the object from 1, the others some bits of the name's hash.
        const places_t placeBits = places_t((std::uint64_t(1) << std::bit_width(count)) - 1);
        const auto hashOf = [&pending](std::size_t at) { return std::hash<string_t>()(pending[at].first); };
        // A wide table lies beyond the cache, so the slot where each name starts is fetched some names ahead.
        constexpr std::size_t ahead = 8;
        std::array<std::size_t, ahead> hashes{};
        for (std::size_t at = 0; at < std::min(ahead, count); ++at) {
            hashes[at] = hashOf(at);
            __builtin_prefetch(&places_[hashes[at] & mask]);
        }
        for (std::size_t at = 0; at < count; ++at) {
            const std::size_t hash = hashes[at % ahead];
            if (at + ahead < count) {
                hashes[at % ahead] = hashOf(at + ahead);
                __builtin_prefetch(&places_[hashes[at % ahead] & mask]);
            }
            auto& [name, value] = pending[at];
            const places_t print = places_t(hash >> 32) & ~placeBits;
            for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
                const places_t place = places_[slot];
                if (place == 0) {
                    members.emplace_back(std::move(name), std::move(value));
                    places_[slot] = print | places_t(members.size());
                    break;
                }
                // The member itself is looked at only where the fingerprint agrees, as it lies far off in memory.
                if ((place & ~placeBits) == print) {
                    if (auto& member = *(members.begin() + std::ptrdiff_t(place & placeBits) - 1);
                        member.first == name) {
                        member.second = std::move(value);
                        break;
                    }
                }
            }
        }
    }

    struct Open {
        bool isObject = false;
        string_t key;
        Pending members;
        Json::array_t values;
    };

    bool open(bool isObject)
    {
        if (depth_ == maxDepth)
            return false;
        // Kept when closed, so that the next object at this depth has room for its members already.
        if (depth_ == open_.size())
            open_.emplace_back();
        open_[depth_++].isObject = isObject;
        return true;
    }

    bool put(Json value)
    {
        if (depth_ == 0) {
            result = std::move(value);
            return true;
        }
        Open& into = open_[depth_ - 1];
        if (into.isObject)
            into.members.emplace_back(std::move(into.key), std::move(value));
        else
            into.values.push_back(std::move(value));
        return true;
    }

    std::vector<Open> open_;
    std::size_t depth_ = 0;
    /// Of the object being closed, where it is wide, a table of its members by name, 0 in a free slot. Only one object
    /// is closed at a time.
    std::vector<places_t> places_;
};

void expect(bool matches, const char* kind, const Json& json)
{
    if (!matches)
        throw JsonError(std::string("expected ") + kind + ", found " + json.type_name());
}

} // namespace

std::optional<Json> tryParseJson(QByteArrayView text)
{
    TreeBuilder builder;
    if (!Json::sax_parse(text.begin(), text.end(), &builder))
        return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(builder.result));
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
