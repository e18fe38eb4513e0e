/*
 * Turns texts, rows and images into ESC/POS bytes, collected in `bytes_` in the order of the
 * calls. Text is first encoded to one byte per character, so that widths can be counted in bytes.
 * `put` then writes it with a position and a full style, and the caller adds the line feed. Cells
 * are measured in twelfths of the line and placed in dots.
 */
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
    case U'\u2018':
    case U'\u2019':
    case U'\u00B4': return '\'';
    case U'\u00BB':
    case U'\u201C':
    case U'\u201D': return '"';
    case U'\u00A0': return ' ';
    case U'\u2022':
    case U'\u30FB': return '.';
    case U'\u2013':
    case U'\u2014':
    case U'\u2212': return '-';
    default:
        if (QChar::category(character) == QChar::Other_Control)
            return ' ';
        // A mark in its place keeps the receipt printable and every column after it where it was.
        return character > 0xFF ? '?' : char(character);
    }
}

/// One byte for each character, so that what a cell holds is measured in the bytes it prints.
QByteArray encode(const QString& text)
{
    QByteArray bytes;
    for (const char32_t character : text.toUcs4())
        bytes += encode(character);
    return bytes;
}

// Weighs the colours by perceived brightness, then scales the darkness by the opacity. Opaque grey
// 127 gives 128 and prints, grey 128 gives 127 and does not; a fully transparent pixel gives 0.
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
    // The command holds the count in one byte, so a number outside 0 to 255 adds nothing.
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
    // The pair `\r\n` is tried first, so it counts as one break and not two.
    static const QRegularExpression lineBreak("\r\n|[\r\n]");
    QByteArrayList lines;
    for (const QString& line : text.split(lineBreak))
        lines.append(encode(line));
    // The line feeds go in after the encoding, which would have turned them into blanks.
    put(lines.join(char(LF)), 0, style);
    append({LF});
}

void EscPosGenerator::rule()
{
    text(QString(paper_.characters, '-'));
}

// On `mm80`, with 558 dots and 48 characters, a character is 11.625 dots wide. The first 8
// twelfths run from 0 to 366 and hold 31 characters; the last 4 run from 371 to 552 and hold 15.
// Fractions are dropped, so a part never runs past its cell.
EscPosGenerator::Span EscPosGenerator::span(int before, int width) const
{
    const auto edge = [this](int twelfths) { return twelfths == 0 ? 0 : twelfths * paper_.dots / 12.0 - 1; };
    const double left = edge(before);
    const double right = edge(before + width) - gapBetweenCells;
    return {left, right, qsizetype((right - left) / characterWidth())};
}

double EscPosGenerator::characterWidth() const
{
    return double(paper_.dots) / paper_.characters;
}

void EscPosGenerator::row(const std::vector<PosCell>& cells)
{
    QByteArrayList rests;
    for (const PosCell& cell : cells)
        rests.append(encode(cell.text));
    // The body runs before the test, so a row of empty cells still prints one blank line.
    do {
        int start = 0;
        auto rest = rests.begin();
        for (const PosCell& cell : cells) {
            const Span room = span(start, cell.width);
            start += cell.width;
            const QByteArray part = rest->left(room.characters);
            // A cell of the full width leaves right alignment to the printer. A narrower one has
            // to end at its own edge, so its start is worked out: `20.000` in the last 4 twelfths
            // of `mm80` starts at 552 - 6 * 11.625, rounded to 482.
            const bool endsAtRight = cell.width < 12 && cell.style.align == PosStyle::right;
            const double position = endsAtRight ? room.right - double(part.size()) * characterWidth() : room.left;
            // Cells already used up are put as well, with no text.
            put(part, int(std::lround(std::max(position, 0.0))), cell.style);
            *rest = rest->mid(part.size()).trimmed();
            ++rest;
        }
        append({LF});
    } while (!std::ranges::all_of(rests, &QByteArray::isEmpty));
}

void EscPosGenerator::pair(const QString& left, int leftWidth, const QString& right)
{
    const QByteArray label = encode(left);
    const QByteArray value = encode(right);
    const Span line = span(0, 12);
    const bool fits =
        label.size() <= span(0, leftWidth).characters && value.size() <= span(leftWidth, 12 - leftWidth).characters;
    // A value longer than the whole line cannot stay in one piece anyway, so it is wrapped in its
    // cell like any other text.
    if (fits || value.size() > line.characters)
        return row({{left, leftWidth}, {right, 12 - leftWidth, {PosStyle::right}}});
    // A number cut in two reads as another amount: the left text is broken between words, and the value stays whole.
    QByteArray rest = label;
    while (!rest.isEmpty()) {
        // The search starts one place past the last character that fits, so a word ending right at
        // the edge stays whole: with 47 characters to a line, a blank at index 47 gives a full
        // line.
        qsizetype cut = rest.size() <= line.characters ? rest.size() : rest.lastIndexOf(' ', line.characters);
        // With no blank to break at, the word is cut at the edge.
        if (cut <= 0)
            cut = line.characters;
        put(rest.left(cut), 0, {});
        append({LF});
        rest = rest.mid(cut).trimmed();
    }
    const double position = line.right - double(value.size()) * characterWidth();
    put(value, int(std::lround(std::max(position, 0.0))), {PosStyle::right});
    append({LF});
}

void EscPosGenerator::leftRight(const QString& left, const QString& right)
{
    pair(left, 8, right);
}

void EscPosGenerator::raster(const QImage& image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    // Rounded up to whole bytes: 372 pixels take 47, and the spare bits at the end stay white.
    const int bytesPerRow = (pixels.width() + 7) / 8;
    // With more rows than the header can count, the printer would read the rest as commands.
    const int rows = std::min(pixels.height(), 0xFFFF);

    setStyle({PosStyle::centre});
    // The raster command's header gives the width in bytes and then the rows. Exactly that many
    // bytes must follow, or the printer misreads what comes next.
    append({GS, 'v', '0', 0});
    appendWord(bytesPerRow);
    appendWord(rows);
    for (int y = 0; y < rows; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        QByteArray dots(bytesPerRow, 0);
        for (int x = 0; x < pixels.width(); ++x) {
            // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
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

// Low byte first, so 372 goes out as 0x74, 0x01. The value must lie within 0 to 0xFFFF.
void EscPosGenerator::appendWord(int value)
{
    append({value & 0xFF, value >> 8});
}

void EscPosGenerator::setStyle(PosStyle style)
{
    // Justification, emphasis, underline off, Kanji mode off.
    append({ESC, 'a', style.align, ESC, 'E', style.bold, ESC, '-', 0, FS, '.'});
}

// The style is sent in full each time, so nothing carries over from the text before.
void EscPosGenerator::put(const QByteArray& encoded, int position, PosStyle style)
{
    append({ESC, '$'});
    appendWord(position);
    setStyle(style);
    bytes_ += encoded;
}

} // namespace dg
