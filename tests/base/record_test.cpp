/*
 * Tests records that are read from JSON and written back, and the JSON reader beneath them. The
 * Sample record has a field of each sort and contains itself, so one type covers nesting, loose
 * and secret values. The reader is held against the JSON library's own on many texts, then tested
 * for what it refuses and for its limit on depth. The last case covers the lenient conversions to
 * flags and text.
 */
#include "base/record_mapping.h"
#include "support/json_reading.h"
#include "support/waiting.h"

namespace dg::test {
namespace {

struct Sample {
    Field<"name", QString> name;
    Field<"amount", Number> amount;
    Field<"on", bool> on;
    Field<"at", QDateTime> at;
    LooseField<"code", QString> code;
    SecretField<"token"> token;
    // A list of its own type lets the tests nest records as deep as they like.
    Field<"parts", std::vector<Sample>> parts;
    DG_RECORD(Sample);
};

DG_DEFINE_RECORD(Sample);

} // namespace

TEST(Record, WritesBackWhatItReadInItsOwnOrderWithoutNulls)
{
    // The unknown name and the null are dropped, the loose code 7 becomes text, and 12 and 12.0
    // each keep their form. The parts come first here but last in what is written.
    const auto sample = Sample::fromJson(
        R"({"parts":[{"amount":12.0,"parts":[]},{}],"other":1,"name":null,"code":7,"at":"2026-03-06T19:30:00Z","amount":12})"_js);

    EXPECT_EQ(dumpJson(sample.toJson()),
              R"({"amount":12,"at":"2026-03-06T19:30:00.000Z","code":"7","parts":[{"amount":12.0,"parts":[]},{}]})");
    EXPECT_EQ(Sample::fromJson(sample.toJson()), sample);
    // An empty text is a value and differs from a field that was not set.
    EXPECT_NE(Sample{.name = ""}, Sample{});
}

TEST(Record, RefusesAValueOfAnotherType)
{
    for (const char* text : {"[]", "null", R"({"name":5})", R"({"amount":"5"})", R"({"amount":true})", R"({"on":1})",
                             R"({"at":"besok"})", R"({"parts":{}})", R"({"parts":[null]})"})
        EXPECT_THROW(Sample::fromJson(parseJson(text)), JsonError) << text;
}

TEST(Record, NeverShowsASecretHoweverDeepItLies)
{
    const Sample sample{.name = "Sari", .parts = std::vector{Sample{.token = "rahasia"}}};
    EXPECT_TRUE(sample.toString().startsWith("Sample(name: Sari, amount: null"));
    EXPECT_FALSE(sample.toString().contains("rahasia"));
}

TEST(Json, RefusesDeepNestingButNotBracketsInText)
{
    const QByteArray brackets(100000, '[');
    EXPECT_THROW(parseJson(brackets + QByteArray(100000, ']')), JsonError);
    // The two backslashes are one escaped backslash, so the text ends there and the brackets after
    // it count as nesting.
    EXPECT_THROW(parseJson(R"(["\\",)" + brackets + QByteArray(100001, ']')), JsonError);
    // Here the backslash escapes the quote, so the text stays open and the brackets are only
    // characters in it.
    EXPECT_TRUE(tryParseJson(R"(["\")" + brackets + R"("])"));
}

TEST(Json, ReadsWhatTheLibrarysOwnReaderReads)
{
    const auto nested = [](int depth) { return QByteArray(depth, '[') + QByteArray(depth, ']'); };
    // Wide enough to be looked up by name, with names repeated at its start, its middle and its end.
    QByteArray wide = R"({"k7": "first")";
    // The keys run from k0 to k3999, and the last thousand rounds repeat k0 to k999.
    for (int key = 0; key < 5000; ++key)
        wide += ",\"k" + QByteArray::number(key % 4000) + "\":" + QByteArray::number(key);
    wide += R"(, "k7": {"last": [1]}, "": 0})";
    // Among them are numbers too large for their type, broken UTF-8 and lone surrogates, where
    // both readers must come to the same result.
    const QByteArrayList texts{
        R"({"b": 1, "a": {"z": [1, 2, {"y": null}], "x": {}}, "c": []})",
        R"({"k": 1, "j": 2, "k": {"deep": true}, "k": 3})",
        R"([-7, 18446744073709551615, 9223372036854775807, -9223372036854775808, 1.5e300, 0.1, -0.0])",
        // Beyond 64 bits, and beyond a double.
        R"([18446744073709551616, -9223372036854775809, 123456789012345678901234567890])",
        "1e400",
        "[-1e400]",
        R"(["\u00e9\ud83d\ude00", "tab\tline\n", "", "\"quoted\""])",
        "\"\xC3\x28\"",
        "\"\xFF\"",
        "\"\xED\xA0\x80\"",
        R"(["\ud800"])",
        R"(["\udc00\ud800"])",
        R"("alone")",
        "42",
        "null",
        R"([[[[{"a": [[{}]]}]]]])",
        // Siblings at one depth share its buffers.
        R"([{"a": 1, "b": [2, 3]}, {"c": {"d": 4}}, {}, [5, [6]], [], {"a": 7}])",
        R"({"x": {"p": 1, "q": 2}, "y": {"q": 3}, "x": {"r": 4}})",
        R"({"units": [{"id": "u1", "price": 0}, {"id": "u2", "price": 1900}], "level_prices": [{"price": 1750}]})",
        nested(100),
        "[" + nested(99) + "," + nested(99) + "]",
        wide,
        "[" + wide + "," + wide + "]",
    };
    for (const QByteArray& text : texts)
        EXPECT_TRUE(readsAsTheLibraryDoes(text));
    for (const char* text : {"", "{", R"({"a": 1,})", "[1, 2] 3", R"({"a" 1})", "[01]", "nul", R"(["a)", "1e400"})
        EXPECT_FALSE(tryParseJson(text)) << text;
    // A hundred levels are the most that is read.
    EXPECT_TRUE(tryParseJson(nested(100)));
    EXPECT_FALSE(tryParseJson(nested(101)));
    EXPECT_EQ(dumpJson(parseJson(wide))[0], '{');
    // The 4000 numbered keys and the empty one; repeats add nothing.
    EXPECT_EQ(parseJson(wide).size(), 4001);
    // Of several values for one name the last wins, but the name keeps the place where it first
    // stood.
    EXPECT_EQ(member(parseJson(wide), "k7"), R"({"last": [1]})"_js);
    EXPECT_EQ(parseJson(wide).begin().key(), "k7");
}

TEST(Json, ReadsLooseFlagsAndTexts)
{
    for (const Json& json : R"([true, -1, "1", "YES", "active"])"_js)
        EXPECT_EQ(anyToBool(json), true) << json;
    // The space before yes is not trimmed, so the text does not count as a yes.
    for (const Json& json : R"([false, 0.0, " yes", "no", ""])"_js)
        EXPECT_EQ(anyToBool(json), false) << json;
    // These are neither yes nor no, so there is no answer rather than a false one.
    for (const Json& json : R"([null, [], {}])"_js)
        EXPECT_EQ(anyToBool(json), std::nullopt) << json;
    EXPECT_EQ(anyToString("7.50"_js), "7.5");
    // The number passes through a double, which cannot hold all its digits.
    EXPECT_EQ(anyToString("18446744073709551615"_js), "18446744073709552000.0");
}

} // namespace dg::test
