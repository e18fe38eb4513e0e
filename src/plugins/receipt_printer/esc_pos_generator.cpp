#include "plugins/receipt_printer/esc_pos_generator.h"

#include <cmath>

namespace dg {
namespace {

constexpr int ESC = 0x1B;
constexpr int FS = 0x1C;
constexpr int GS = 0x1D;
constexpr int LF = 0x0A;
constexpr int gapBetweenCells = 5;

char encode(char32_t character)
{
    switch (character) {
    case U'\u2019':
    case U'\u00B4': return '\'';
    case U'\u00BB': return '"';
    case U'\u00A0': return ' ';
    case U'\u2022':
    case U'\u30FB': return '.';
    default:
        if (QChar::category(character) == QChar::Other_Control)
            return ' ';
        return character > 0xFF ? '?' : char(character);
    }
}

QByteArray encode(const QString& text)
{
    QByteArray bytes;
    for (const char32_t character : text.toUcs4())
        bytes += encode(character);
    return bytes;
}

bool isDark(QRgb pixel)
{
    const int grey = (299 * qRed(pixel) + 587 * qGreen(pixel) + 114 * qBlue(pixel)) / 1000;
    return (255 - grey) * qAlpha(pixel) / 255 > 127;
}

} // namespace

void EscPosGenerator::reset()
{
    append({ESC, '@'});
}

void EscPosGenerator::feed(int lines)
{
    if (lines >= 0 && lines <= 255)
        append({ESC, 'd', lines});
}

void EscPosGenerator::text(const QString& text, PosStyle style)
{
    put(encode(text), 0, style);
    append({LF});
}

void EscPosGenerator::paragraph(const QString& text, PosStyle style)
{
    static const QRegularExpression lineBreak("\r\n|[\r\n]");
    QByteArrayList lines;
    for (const QString& line : text.split(lineBreak))
        lines.append(encode(line));
    put(lines.join(char(LF)), 0, style);
    append({LF});
}

void EscPosGenerator::rule()
{
    text(QString(paper_.characters, '-'));
}

void EscPosGenerator::row(const std::vector<PosCell>& cells)
{
    const double characterWidth = double(paper_.dots) / paper_.characters;
    const auto edge = [this](int twelfths) { return twelfths == 0 ? 0 : twelfths * paper_.dots / 12.0 - 1; };

    QByteArrayList rests;
    for (const PosCell& cell : cells)
        rests.append(encode(cell.text));
    do {
        int start = 0;
        auto rest = rests.begin();
        for (const PosCell& cell : cells) {
            const double left = edge(start);
            const double right = edge(start += cell.width) - gapBetweenCells;
            const QByteArray part = rest->left(qsizetype((right - left) / characterWidth));
            const bool endsAtRight = cell.width < 12 && cell.style.align == PosStyle::right;
            const double position = endsAtRight ? right - double(part.size()) * characterWidth : left;
            put(part, int(std::lround(std::max(position, 0.0))), cell.style);
            *rest = rest->mid(part.size()).trimmed();
            ++rest;
        }
        append({LF});
    } while (!std::ranges::all_of(rests, &QByteArray::isEmpty));
}

void EscPosGenerator::leftRight(const QString& left, const QString& right)
{
    row({{left, 8}, {right, 4, {PosStyle::right}}});
}

void EscPosGenerator::raster(const QImage& image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    const int bytesPerRow = (pixels.width() + 7) / 8;
    // With more rows than the header can count, the printer would read the rest as commands.
    const int rows = std::min(pixels.height(), 0xFFFF);

    setStyle({PosStyle::centre});
    append({GS, 'v', '0', 0});
    appendWord(bytesPerRow);
    appendWord(rows);
    for (int y = 0; y < rows; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        QByteArray dots(bytesPerRow, 0);
        for (int x = 0; x < pixels.width(); ++x) {
            if (isDark(line[x]))
                dots[x / 8] |= char(0x80 >> x % 8);
        }
        bytes_ += dots;
    }
}

void EscPosGenerator::append(std::initializer_list<int> bytes)
{
    for (const int byte : bytes)
        bytes_ += char(byte);
}

void EscPosGenerator::appendWord(int value)
{
    append({value & 0xFF, value >> 8});
}

void EscPosGenerator::setStyle(PosStyle style)
{
    // Justification, emphasis, underline off, Kanji mode off.
    append({ESC, 'a', style.align, ESC, 'E', style.bold, ESC, '-', 0, FS, '.'});
}

void EscPosGenerator::put(const QByteArray& encoded, int position, PosStyle style)
{
    append({ESC, '$'});
    appendWord(position);
    setStyle(style);
    bytes_ += encoded;
}

} // namespace dg
