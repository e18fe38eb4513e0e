#pragma once

#include "plugins/receipt_printer/capability_profile.h"

#include <QImage>

namespace dg {

struct PosStyle {
    enum Align : char { left = '0', centre = '1', right = '2' };

    Align align = left;
    bool bold = false;
};

struct PosCell {
    QString text;
    /// In twelfths of the line. The cells of a row add up to twelve.
    int width = 12;
    PosStyle style;
};

/// Collects ESC/POS commands. A text never becomes one: its control characters print as blanks. A character that the
/// printer has no letter for prints as "?", or as the nearest plain one for dashes and quotes.
class EscPosGenerator {
public:
    explicit EscPosGenerator(PaperGeometry paper) : paper_(paper) {}

    void reset();
    void feed(int lines);
    void text(const QString& text, PosStyle style = {});
    /// A text that keeps its line breaks.
    void paragraph(const QString& text, PosStyle style = {});
    void rule();
    /// What does not fit a cell goes on in the same cell of the next row.
    void row(const std::vector<PosCell>& cells);
    /// A left cell `leftWidth` twelfths wide and a right-aligned one beside it. Where either text does not fit its
    /// cell, the left one takes rows of its own and the right one stands whole at the end of the next.
    void pair(const QString& left, int leftWidth, const QString& right);
    void leftRight(const QString& left, const QString& right);
    /// Centred, with the dark pixels printed and the transparent ones white.
    void raster(const QImage& image);

    const QByteArray& bytes() const { return bytes_; }

private:
    struct Span {
        double left;
        double right;
        qsizetype characters;
    };
    /// Where a cell that starts after `before` twelfths may print, and how many characters it holds.
    Span span(int before, int width) const;
    double characterWidth() const;
    void append(std::initializer_list<int> bytes);
    void appendWord(int value);
    void setStyle(PosStyle style);
    void put(const QByteArray& encoded, int position, PosStyle style);

    PaperGeometry paper_;
    QByteArray bytes_;
};

} // namespace dg
