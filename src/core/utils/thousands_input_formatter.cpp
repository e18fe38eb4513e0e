/*
 * Regroups a number while it is edited and finds the caret again by counting digits, as the dots
 * shift.
 */
#include "core/utils/thousands_input_formatter.h"

namespace dg {

ThousandsInputFormatter::Edit ThousandsInputFormatter::formatEditUpdate(const QString& text, int caret)
{
    Edit edit{format(digitsOf(text).left(maxDigits))};
    // With "1234" and the caret at 2, two digits lie before it; in "1.234" the walk passes "1",
    // "." and "2" and stops at 3.
    qsizetype digitsBefore = digitsOf(text.left(caret)).size();
    for (; digitsBefore > 0 && edit.caret < edit.text.size(); ++edit.caret) {
        if (edit.text[edit.caret] != u'.')
            --digitsBefore;
    }
    return edit;
}

QString ThousandsInputFormatter::format(const QString& text)
{
    QString grouped = digitsOf(text);
    // Working from the right keeps the remaining positions valid, and stopping at 0 avoids a
    // leading dot: "123456" becomes "123.456".
    for (qsizetype i = grouped.size() - 3; i > 0; i -= 3)
        grouped.insert(i, u'.');
    return grouped;
}

QString ThousandsInputFormatter::digitsOf(const QString& text)
{
    QString digits;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            continue;
        // A lone zero gives way to the next digit, so "007" becomes "7" while "0" stays.
        if (digits == u"0")
            digits.clear();
        digits += c;
    }
    return digits;
}

} // namespace dg
