#pragma once

#include <QString>

namespace dg {

/// Groups the digits of a money field while they are typed.
struct ThousandsInputFormatter {
    struct Edit {
        QString text;
        int caret = 0;

        bool operator==(const Edit&) const = default;
    };

    static constexpr int maxDigits = 15;

    /// What to show after an edit. The caret stays behind the digit that it was behind; a negative one means the end.
    static Edit formatEditUpdate(const QString& text, int caret);
    /// "1.234.567"
    static QString format(const QString& text);
    /// The digits alone, without leading zeros.
    static QString digitsOf(const QString& text);
};

} // namespace dg
