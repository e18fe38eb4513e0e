/*
 * Damages an answer reproducibly, either in its parsed tree or in its bytes. `spoil` chooses
 * between the two, and `spoilValue` walks down to a random place in the tree. Text that a JSON
 * writer could not produce enters as a marker and is swapped in after the tree has been written
 * out.
 */
#include "answers/mutator.h"

namespace dg::test {
namespace {

// Stands in the tree for what no JSON library would write.
const QByteArray rawMark = "\"<raw>\"";

// The marker stands in the list three times, which makes it three times as likely as any other
// single entry.
const Json& oddValues()
{
    static const Json values = [] {
        Json list = parseJson(R"([null, true, false, 0, -1, 0.5, -0.0, 1e308, -1e308, 5e-324, 2147483648,
            9223372036854775807, -9223372036854775808, 18446744073709551615, "", " ", "0", "-5", "1e999", "1e-999",
            "1e99999999999", "NaN", "\u0000", "%1 %n <b>", "../..", "9999-99-99", "0000-01-01T00:00:00Z",
            [], {}, [null], [[]], [{}], {"": null}, ["a", 1], "<raw>", "<raw>", "<raw>"])");
        list.push_back(std::string(100'000, 'x'));
        list.push_back(std::string(1900, '9'));
        return list;
    }();
    return values;
}

// Each `{"subunits":[` opens two levels, so 45 of them nest 90 deep, like the 90 plain brackets.
const QByteArrayList& rawValues()
{
    static const QByteArrayList values{"1e999",
                                       QByteArray(400, '9'),
                                       "\"\xC3\x28\xFF\"",
                                       R"("\ud800")",
                                       QByteArray(90, '[') + QByteArray(90, ']'),
                                       "-1e-99999999999999999999",
                                       QByteArray(100'000, '[') + QByteArray(100'000, ']'),
                                       QByteArray(R"({"id":)").repeated(100'000) + "1" + QByteArray(100'000, '}'),
                                       QByteArray(R"({"subunits":[)").repeated(45) + QByteArray("]}").repeated(45)};
    return values;
}

} // namespace

QByteArray Mutator::spoil(const QByteArray& answer)
{
    auto json = tryParseJson(answer);
    // Answers that don't parse can only be spoiled as bytes; of the rest, about one in eight is.
    if (!json || below(8) == 0)
        return spoilBytes(answer);
    for (std::size_t count = 1 + below(3); count > 0; --count)
        spoilValue(*json);
    // The marker includes its quotes, so the raw text lands bare in the JSON. If several markers
    // were placed, all get the same value.
    return dumpJson(*json).replace(rawMark, rawValues()[qsizetype(below(std::size_t(rawValues().size())))]);
}

// Goes down one random child at a time until it meets a scalar or an empty container, or stops
// early with a chance of one in ten.
void Mutator::spoilValue(Json& value)
{
    if (!value.is_structured() || value.empty() || below(10) == 0) {
        value = oddValues()[below(oddValues().size())];
        return;
    }
    // Mostly the first rows, which are the ones that get used afterwards.
    const std::size_t reach = value.is_array() && below(2) == 0 ? 1 : value.size();
    // `value` is not empty here, so `below` never divides by zero. In an array of four the first
    // row is taken with a chance of 1/2 + 1/2 * 1/4 = 5/8.
    const auto child = std::next(value.begin(), std::ptrdiff_t(below(reach)));
    if (below(8) == 0)
        value.erase(child);
    else
        spoilValue(*child);
}

QByteArray Mutator::spoilBytes(QByteArray bytes)
{
    // The position may equal the size, and the added one also keeps the limit above zero for an
    // empty answer.
    const auto at = qsizetype(below(std::size_t(bytes.size()) + 1));
    switch (below(5)) {
    case 0: return {};
    case 1: return "<!DOCTYPE html><html><body><h1>502 Bad Gateway</h1></body></html>";
    case 2: return bytes.left(at);
    case 3: return bytes.insert(at, "\xFF\xFE");
    default: return bytes.replace(at, 1, QByteArray(1, char(below(256))));
    }
}

} // namespace dg::test
