#pragma once

#include "base/json.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace dg::test {

/// How deep the brackets of `text` nest, those inside texts left out.
inline int nestingOf(QByteArrayView text)
{
    int depth = 0;
    int deepest = 0;
    bool inText = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inText) {
            i += c == '\\' ? 1 : 0;
            inText = c != '"';
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

/// Whether `parseJson` reads `text` as the library's own reader does. Deeper than ours reads, the library's would
/// overflow the stack as it copies what it built.
inline testing::AssertionResult readsAsTheLibraryDoes(QByteArrayView text)
{
    const std::optional<Json> ours = tryParseJson(text);
    const auto failure = [&text](const char* how) {
        return testing::AssertionFailure()
               << how << ", " << text.size()
               << " bytes: " << text.first(std::min<qsizetype>(text.size(), 300)).toByteArray().toStdString();
    };
    if (nestingOf(text) > 100)
        return ours ? failure("read deeper than 100") : testing::AssertionSuccess();
    const Json theirs = Json::parse(text.begin(), text.end(), nullptr, false);
    if (theirs.is_discarded())
        return ours ? failure("only ours reads") : testing::AssertionSuccess();
    if (!ours)
        return failure("only the library reads");
    // The same order of keys, and the same kinds of number.
    return *ours == theirs && ours->dump() == theirs.dump() ? testing::AssertionSuccess() : failure("read otherwise");
}

} // namespace dg::test
