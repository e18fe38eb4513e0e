#pragma once

#include "base/json.h"

#include <random>

namespace dg::test {

/// Spoils answers, the same way for the same seed.
class Mutator {
public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    QByteArray spoil(const QByteArray& answer);

private:
    std::size_t below(std::size_t limit) { return random_() % limit; }
    void spoilValue(Json& value);
    QByteArray spoilBytes(QByteArray bytes);

    std::mt19937 random_;
};

} // namespace dg::test
