#pragma once

#include "base/json_fwd.h"
#include "base/number.h"

#include <QString>

#include <algorithm>
#include <optional>
#include <vector>

// A record is a plain struct of `Field`s that ends with DG_RECORD; its source file says DG_DEFINE_RECORD.
//
//     struct CategoriesModel {
//         Field<"id", QString> id;
//         Field<"name", QString> name;
//         DG_RECORD(CategoriesModel);
//     };

namespace dg {

template <std::size_t Size>
struct WireKey {
    constexpr WireKey(const char (&key)[Size]) { std::copy_n(key, Size, text); }
    char text[Size]{};
};

enum class FieldKind { strict, loose, secret };

/// An optional member and its wire key. A missing key and null read as nothing, nothing is left out on writing, and a
/// value of another JSON type fails the record. `T` is QString, bool, Number, QDateTime, Json, a record, a vector of
/// these, or a type with its own `JsonCodec`.
template <WireKey Key, class T, FieldKind Kind = FieldKind::strict>
struct Field : std::optional<T> {
    using std::optional<T>::optional;
    Field(std::optional<T> value) : std::optional<T>(std::move(value)) {}

    static constexpr const char* key = Key.text;
    static constexpr FieldKind kind = Kind;

    /// The value, or the empty text, list or record, 0 or false.
    const T& orEmpty() const
    {
        static const T empty{};
        return this->has_value() ? **this : empty;
    }

    /// Without the key, for where two fields must have one type.
    const std::optional<T>& plain() const { return *this; }

    /// The comparisons of `std::optional` are ambiguous between two of its heirs.
    template <WireKey OtherKey, FieldKind OtherKind>
    bool operator==(const Field<OtherKey, T, OtherKind>& other) const
    {
        return plain() == other.plain();
    }
};

/// A text or a flag that the service sends in several forms; see `anyToString` and `anyToBool`.
template <WireKey Key, class T>
using LooseField = Field<Key, T, FieldKind::loose>;

/// A text that never appears in the record's text form.
template <WireKey Key>
using SecretField = Field<Key, QString, FieldKind::secret>;

/// How a member is read more kindly than a record's, for files that must load as older versions wrote them:
/// `orNull` is always written, as null when empty; `ifObject` is passed over where it is no JSON object, though an
/// object that cannot be read still fails the record; `ifReadable` is passed over where it cannot be read, so that the
/// rest of its record still counts.
enum class Kindly { orNull, ifObject, ifReadable };

template <class T, Kindly how>
struct Lenient : std::optional<T> {
    using std::optional<T>::optional;
    Lenient(std::optional<T> value) : std::optional<T>(std::move(value)) {}
    bool operator==(const Lenient& other) const = default;
};

template <class T>
using OrNull = Lenient<T, Kindly::orNull>;
template <class T>
using IfObject = Lenient<T, Kindly::ifObject>;
template <class T>
using IfReadable = Lenient<T, Kindly::ifReadable>;

/// The value of a member held in one of these.
template <class Kind>
std::optional<typename Kind::value_type> flat(const std::optional<Kind>& member)
{
    // As the base: an optional made of an optional would hold whether it had a value.
    using Plain = std::optional<typename Kind::value_type>;
    return member ? static_cast<const Plain&>(*member) : Plain();
}

} // namespace dg

#define DG_RECORD(Name)                                                                                                \
    static Name fromJson(const ::dg::Json& json);                                                                      \
    ::dg::Json toJson() const;                                                                                         \
    QString toString() const;                                                                                          \
    bool operator==(const Name& other) const
