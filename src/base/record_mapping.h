/*
 * Converts records to and from JSON, shows them as text and compares them, with no list of their
 * fields written by hand. `DG_DEFINE_RECORD` defines a record's members as calls of `readRecord`,
 * `writeRecord`, `recordText` and `recordsEqual`, which reach the fields through `withFields`. The
 * type of a field supplies its key and kind, and the type of its value selects the `JsonCodec`.
 * The codec of a record calls back into `fromJson` and `toJson`, and that of a list into the codec
 * of its elements, so nested data is handled by recursion.
 */
#pragma once

// For the source files that define records. It is slow to compile, so no header includes it.

#include "base/iso_time.h"
#include "base/json.h"
#include "base/record.h"

#include <boost/preprocessor/repetition/enum_params.hpp>
#include <boost/preprocessor/repetition/repeat_from_to.hpp>

namespace dg {

/// How one type is read, written and shown. This form serves records.
template <class T>
struct JsonCodec {
    static T read(const Json& json) { return T::fromJson(json); }
    static Json write(const T& value) { return value.toJson(); }
};

// `Read` is a function or function object fixed at compile time. Writing relies on the implicit
// conversion from `T` to `Json`.
template <class T, auto Read>
struct ScalarCodec {
    static T read(const Json& json) { return Read(json); }
    static Json write(const T& value) { return value; }
};

template <>
struct JsonCodec<QString> : ScalarCodec<QString, asText> {};
template <>
struct JsonCodec<bool> : ScalarCodec<bool, asBool> {};
template <>
struct JsonCodec<Number> : ScalarCodec<Number, asNumber> {};
template <>
struct JsonCodec<Json> : ScalarCodec<Json, std::identity{}> {};

/// For an enumeration that travels as text. `Spellings` follow the order of its members; any other value reads as
/// `Fallback`.
template <auto Fallback, WireKey... Spellings>
struct EnumCodec {
    using Enum = decltype(Fallback);
    static constexpr std::array<const char*, sizeof...(Spellings)> spellings{Spellings.text...};

    static Enum read(const Json& json)
    {
        // The position of the match becomes the enumerator, so the third spelling gives `Enum(2)`.
        // The enumerators must therefore count up from 0 without gaps.
        const auto match = std::ranges::find_if(spellings, [&](const char* spelling) { return json == spelling; });
        return match == spellings.end() ? Fallback : Enum(match - spellings.begin());
    }
    // A value past the last spelling makes `at` throw `std::out_of_range`: with three spellings,
    // the values 0 to 2 can be written.
    static Json write(Enum value) { return spellings.at(std::size_t(value)); }
};

template <>
struct JsonCodec<QDateTime> {
    static QDateTime read(const Json& json)
    {
        if (const auto time = parseIsoTime(asText(json)))
            return *time;
        throw JsonError("expected a date");
    }
    static Json write(const QDateTime& value) { return isoTime(value); }
};

template <class T>
struct JsonCodec<std::vector<T>> {
    static std::vector<T> read(const Json& json)
    {
        std::vector<T> list;
        list.reserve(asArray(json).size());
        // An element that cannot be read fails the whole list, unless its own codec is a lenient
        // one.
        for (const Json& element : json)
            list.push_back(JsonCodec<T>::read(element));
        return list;
    }

    static Json write(const std::vector<T>& list)
    {
        // Starts as an array so that an empty list is written as `[]` and not as null.
        Json json = Json::array();
        for (const T& element : list)
            json.push_back(JsonCodec<T>::write(element));
        return json;
    }
};

// With `ifObject` only a value of another kind reads as empty; an object with bad contents still
// throws. With `ifReadable` every `std::exception` from the inner codec reads as empty.
template <class T, Kindly how>
struct JsonCodec<Lenient<T, how>> {
    static Lenient<T, how> read(const Json& json)
    {
        if constexpr (how == Kindly::ifObject) {
            if (!json.is_object())
                return {};
        }
        if constexpr (how == Kindly::ifReadable) {
            try {
                return JsonCodec<T>::read(json);
            } catch (const std::exception&) {
                return {};
            }
        } else {
            return JsonCodec<T>::read(json);
        }
    }
    static Json write(const Lenient<T, how>& value) { return value ? JsonCodec<T>::write(*value) : Json(); }
};

namespace detail {

// Stands in for a `Field` of whatever key, type and kind. The conversion needs no body, since it
// is used only inside a `requires` expression, which is never run.
struct AnyField {
    template <WireKey Key, class T, FieldKind Kind>
    operator Field<Key, T, Kind>() const;
};

// Tries to initialise the record with one more `AnyField` each time until that no longer compiles.
// A record of two fields accepts one and two initialisers but not three, so the count is 2.
template <class Record, class... Fields>
consteval std::size_t fieldCount()
{
    if constexpr (requires { Record{Fields{}..., AnyField{}}; })
        return fieldCount<Record, Fields..., AnyField>();
    else
        return sizeof...(Fields);
}

/// Calls `visit` with all fields of the record.
template <class Record, class Visit>
auto withFields(Record& record, Visit visit)
{
    constexpr std::size_t count = fieldCount<std::remove_const_t<Record>>();
    static_assert(count > 0 && count < 40, "A record holds 1 to 39 members, each of them a Field");
// A structured binding needs its names spelled out, so there is one branch for each possible
// count, and `if constexpr` keeps the one that fits. For two fields it reads `auto& [field0,
// field1] = record; return visit(field0, field1);`.
#define DG_WITH_FIELDS(z, n, data)                                                                                     \
    if constexpr (count == (n)) {                                                                                      \
        auto& [BOOST_PP_ENUM_PARAMS(n, field)] = record;                                                               \
        return visit(BOOST_PP_ENUM_PARAMS(n, field));                                                                  \
    }
    // The upper bound is exclusive, so the branches run from 1 to 39. It has to change together
    // with the assertion above.
    BOOST_PP_REPEAT_FROM_TO(1, 40, DG_WITH_FIELDS, )
#undef DG_WITH_FIELDS
}

// A loose field is assigned whatever the conversion gives, while for the other kinds a null leaves
// the field as it was. That matters in `readInTurn`, where the field may already hold a value.
template <FieldKind Kind, class T>
void readField(const Json& json, std::optional<T>& field)
{
    if constexpr (Kind == FieldKind::loose && std::is_same_v<T, bool>)
        field = anyToBool(json);
    else if constexpr (Kind == FieldKind::loose)
        field = anyToString(json);
    else if (!json.is_null())
        field.emplace(JsonCodec<T>::read(json));
}

template <class T>
void writeField(Json& json, const char* key, const std::optional<T>& field)
{
    // An empty field leaves its key out altogether instead of writing null.
    if (field)
        json[key] = JsonCodec<T>::write(*field);
}

template <class T>
QString valueText(const T& value)
{
    // Recognises a record by its member functions. The next branch recognises a `std::vector` by
    // its allocator and shows it as "[1, 2]"; everything else is shown by way of its JSON.
    if constexpr (requires { value.operator==(value), value.toJson(), value.toString(); }) {
        return value.toString();
    } else if constexpr (requires { value.capacity(), value.get_allocator(); }) {
        QStringList texts;
        for (const auto& element : value)
            texts.append(valueText(element));
        return u'[' + texts.join(", ") + u']';
    } else {
        return anyToString(JsonCodec<T>::write(value)).value_or("null");
    }
}

QString labelled(const char* key, const QString& text);

template <class T>
QString fieldText(const char* key, FieldKind kind, const std::optional<T>& field)
{
    // Emptiness is tested before secrecy, so a secret shows whether it is set, but its value is
    // never turned into text.
    return labelled(key, !field ? "null" : kind == FieldKind::secret ? "***" : valueText(*field));
}

template <class Record>
Record readRecord(const Json& json)
{
    Record record;
    // The result is dropped: the call is there for its check of the whole value, ahead of any
    // field.
    asObject(json);
    // The comma fold reads the fields in the order of their declaration. An exception from one of
    // them leaves the function, so no half-read record is returned.
    withFields(record, [&]<class... F>(F&... fields) { (readField<F::kind>(member(json, F::key), fields), ...); });
    return record;
}

template <class Record>
Json writeRecord(const Record& record)
{
    Json json = Json::object();
    withFields(record, [&]<class... F>(const F&... fields) { (writeField(json, F::key, fields), ...); });
    return json;
}

// Gives text such as "Point(x: 1, y: 2)", with the fields in the order of their declaration.
template <class Record>
QString recordText(const char* name, const Record& record)
{
    return withFields(record, [&]<class... F>(const F&... fields) -> QString {
        return QString(name) + u'(' + QStringList{fieldText(F::key, F::kind, fields)...}.join(", ") + u')';
    });
}

template <class Record>
bool recordsEqual(const Record& left, const Record& right)
{
    return withFields(left, [&](const auto&... mine) {
        // Both sides are the same type, so the two packs have equal length and pair up by
        // position. The comparison stops at the first difference and takes in fields of every
        // kind, secret ones too.
        return withFields(right, [&](const auto&... theirs) { return ((mine.plain() == theirs.plain()) && ...); });
    });
}

} // namespace detail

/// Reads the given fields of a record from `json` in the order given, and stops at the first that cannot be read:
/// those before it keep what they read. Gives whether all could be read.
template <class... Fields>
bool readInTurn(const Json& json, Fields&... fields)
{
    // A value is converted before it is stored, so the field that fails also keeps what it held.
    // If the second of three fails, only the first has been read.
    try {
        (detail::readField<Fields::kind>(member(json, Fields::key), fields), ...);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace dg

// Use it once for each record, in one source file, since it defines ordinary member functions that
// the record must declare. The record must be an aggregate because `fieldCount` works by aggregate
// initialisation. The closing semicolon comes from the place of use.
#define DG_DEFINE_RECORD(Name)                                                                                         \
    Name Name::fromJson(const ::dg::Json& json)                                                                        \
    {                                                                                                                  \
        return ::dg::detail::readRecord<Name>(json);                                                                   \
    }                                                                                                                  \
    ::dg::Json Name::toJson() const                                                                                    \
    {                                                                                                                  \
        return ::dg::detail::writeRecord(*this);                                                                       \
    }                                                                                                                  \
    QString Name::toString() const                                                                                     \
    {                                                                                                                  \
        return ::dg::detail::recordText(#Name, *this);                                                                 \
    }                                                                                                                  \
    bool Name::operator==(const Name& other) const                                                                     \
    {                                                                                                                  \
        return ::dg::detail::recordsEqual(*this, other);                                                               \
    }                                                                                                                  \
    static_assert(std::is_aggregate_v<Name>)
