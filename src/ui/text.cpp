/*
 * Draws texts and icons and keeps texts in step with the user's text size. A Text stores its
 * content with line breaks normalised, wraps it on demand for a given width, and shapes the
 * wrapped lines once before they are painted. Any change of content or font has to go through
 * remeasure(), which drops both the wrapped and the shaped lines. Icons share one cache of shaped
 * glyphs, so a paint decides only their place and colour.
 */
#include "ui/text.h"

#include "ui/accessibility.h"
#include "ui/node.h"

#include <QApplication>

#include <QFileInfo>
#include <QFontDatabase>
#include <QPainter>
#include <QStaticText>
#include <QTextLayout>

#include <cmath>
#include <map>
#include <tuple>

namespace dg::ui {
namespace {

// Far more than any screen shows. Shaping a text of megabytes would freeze the window.
constexpr qsizetype maxShownLength = 4000;

int lineHeightFor(double size)
{
    // Large letters need relatively less room between lines: size 14 gives 20, size 22 gives 28.
    return qRound(size * (size >= 22 ? 1.25 : 1.4));
}

class Text final : public Container, public FollowsTextScale {
public:
    explicit Text(const TextStyle& style)
        : font_(scaledFontFor(style)),
          size_(style.size),
          align_(style.align),
          maxLines_(style.fit ? 1 : style.maxLines),
          fits_(style.fit),
          lineHeight_(lineHeightFor(font_.pixelSize()))
    {
        style.color.bind(this, [this](QColor color) {
            if (std::exchange(color_, color) != color)
                update();
        });
    }

    void setContent(const QString& content)
    {
        // The accessible name holds the whole text, while content_ is shortened and altered, so
        // only the name can tell whether the content is new.
        if (content == accessibleName())
            return;
        setAccessibleName(content);
        content_ = content.left(maxShownLength).replace("\r\n", "\n").replace(u'\t', u' ');
        // A single line turns breaks into spaces. Otherwise they become line separators, at which
        // QTextLayout breaks within one layout and by which remeasure() splits.
        content_.replace(u'\n', maxLines_ == 1 ? QChar(u' ') : QChar(QChar::LineSeparator));
        remeasure();
    }

    bool isEmpty() const override { return content_.isEmpty(); }

    void followTextScale() override
    {
        // Computed from the style's size rather than the present one, so that rounding does not
        // add up over several changes.
        const int size = qRound(size_ * textScaleUnder(scaleLimit()));
        if (size == font_.pixelSize())
            return;
        font_.setPixelSize(size);
        lineHeight_ = lineHeightFor(size);
        remeasure();
    }

private:
    void remeasure()
    {
        advance_ = 0;
        // The natural width is that of the widest line, rounded up so that a widget given just
        // this width does not wrap.
        for (const QString& line : content_.split(QChar::LineSeparator))
            advance_ = std::max(advance_, int(std::ceil(QFontMetricsF(font_).horizontalAdvance(line))));
        // No widget is -1 wide, so the next lines() and the next paint both work anew.
        linesWidth_ = -1;
        paintedWidth_ = -1;
        relayout(this);
        update();
    }

    int measureWidth() const override { return advance_; }
    int measureHeight(int width) const override
    {
        return lineHeight_ * (maxLines_ == 1 ? 1 : int(lines(width).size()));
    }

    const QStringList& lines(int width) const
    {
        // Keeps the result for one width, as measuring and painting usually ask for the same one.
        // The returned reference is to that single cache, so a call with another width changes
        // what it shows.
        if (std::exchange(linesWidth_, width) == width)
            return lines_;
        if (fits_ || (advance_ <= width && !content_.contains(QChar::LineSeparator)))
            return lines_ = {content_};

        lines_.clear();
        QTextLayout layout(content_, font_);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(std::max(1, width));
            // The last line allowed takes all the remaining text and is cut with an ellipsis. With
            // a limit of 2, the first line is wrapped as usual and the second is elided. A limit
            // of 0 never matches, so the loop runs to the end of the text.
            if (lines_.size() + 1 == maxLines_) {
                const QString rest = content_.mid(line.textStart()).replace(QChar::LineSeparator, u' ');
                lines_.append(QFontMetricsF(font_).elidedText(rest, Qt::ElideRight, width));
                break;
            }
            QString shown = content_.mid(line.textStart(), line.textLength());
            // Spaces or a separator at the end of a wrapped line would count in its width and push
            // centred or right-aligned text to the left.
            while (!shown.isEmpty() && shown.back().isSpace())
                shown.chop(1);
            lines_.append(shown);
        }
        return lines_;
    }

    void paintEvent(QPaintEvent*) override
    {
        // A change of width alone comes without remeasure(), so it is noticed here.
        if (paintedWidth_ != width())
            prepare();
        QPainter painter(this);
        painter.setFont(paintedFont_);
        painter.setPen(color_);
        for (const Painted& line : painted_)
            painter.drawStaticText(line.at, line.text);
        if (!font_.strikeOut())
            return;
        // Qt strikes a static text shifted left by the widget's place in the window, and the widget cuts the line off.
        const QFontMetricsF metrics(paintedFont_);
        const double thickness = std::max(1.0, metrics.lineWidth());
        for (const Painted& line : painted_) {
            const double y = line.at.y() + metrics.ascent() - metrics.strikeOutPos();
            painter.fillRect(QRectF(line.at.x(), y - thickness / 2, line.text.size().width(), thickness), color_);
        }
    }

    /// Shapes the lines once for this width: shaping is most of a text's paint, and a list repaints often.
    void prepare()
    {
        paintedWidth_ = width();
        paintedFont_ = font_;
        // The line through the text is painted by hand in paintEvent(), so the shaped text must
        // not bring its own.
        paintedFont_.setStrikeOut(false);
        // Shrinks a fitting text pixel by pixel until it fits, but not below 6, where it stays
        // even if still too wide.
        while (fits_ && paintedFont_.pixelSize() > 6
               && QFontMetricsF(paintedFont_).horizontalAdvance(content_) > width())
            paintedFont_.setPixelSize(paintedFont_.pixelSize() - 1);
        const QFontMetricsF metrics(paintedFont_);
        painted_.clear();
        // Centres the letters within the line height. For a line of 20 with ascent 13 and descent
        // 3, the baseline is at 15 and the top at 2, since a static text is placed by its top.
        double top = std::round((lineHeight_ + metrics.ascent() - metrics.descent()) / 2) - metrics.ascent();
        for (const QString& line : lines(width())) {
            QStaticText shaped(line);
            shaped.setTextFormat(Qt::PlainText);
            shaped.setPerformanceHint(QStaticText::AggressiveCaching);
            // Has to be the font that the painter is given, or Qt would lay the text out again
            // when drawing.
            shaped.prepare({}, paintedFont_);
            const double free = align_ == Qt::AlignLeft ? 0 : width() - metrics.horizontalAdvance(line);
            // The spare width goes wholly to the left of right-aligned text and by half to the
            // left of centred text; with left alignment it is 0.
            painted_.push_back({QPointF(align_ == Qt::AlignRight ? free : free / 2, top), shaped});
            top += lineHeight_;
        }
    }

    struct Painted {
        QPointF at;
        QStaticText text;
    };

    QFont font_;
    double size_;
    Qt::AlignmentFlag align_;
    int maxLines_;
    bool fits_;
    int lineHeight_;
    QColor color_;
    QString content_;
    int advance_ = 0;
    mutable QStringList lines_;
    mutable int linesWidth_ = -1;
    std::vector<Painted> painted_;
    QFont paintedFont_;
    int paintedWidth_ = -1;
};

class IconView final : public Container {
public:
    IconView(const Prop<Icon>& symbol, int size, const Prop<QColor>& color) : size_(size)
    {
        // A binding runs again whenever what it reads changes, which for a line's buttons is any change of the cart.
        symbol.bind(this, [this](Icon value) {
            if (std::exchange(symbol_, value) != value)
                update();
        });
        color.bind(this, [this](QColor value) {
            if (std::exchange(color_, value) != value)
                update();
        });
    }

    bool isRigid() const override { return true; }

private:
    int measureWidth() const override { return size_; }
    int measureHeight(int) const override { return size_; }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paintIcon(painter, rect(), symbol_, size_, color_);
    }

    int size_;
    Icon symbol_;
    QColor color_;
};

/// Each style's font is loaded when it is first drawn.
QString iconFamily(Icon::Style style)
{
    static std::array<std::optional<QString>, 3> families;
    constexpr std::array files{"assets:fonts/icons-filled.ttf", "assets:fonts/icons-outlined.otf",
                               "assets:fonts/icons-round.otf"};
    auto& family = families.at(std::size_t(style));
    // The family name is remembered even when loading gave none, so the file is read at most once.
    if (!family) {
        const int id = QFontDatabase::addApplicationFont(QFileInfo(files.at(std::size_t(style))).absoluteFilePath());
        family = QFontDatabase::applicationFontFamilies(id).value(0);
    }
    return *family;
}

} // namespace

QFont fontFor(const TextStyle& style)
{
    QFont font = style.monospace ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QFont();
    font.setPixelSize(qRound(style.size));
    font.setWeight(QFont::Weight(style.weight));
    font.setItalic(style.italic);
    font.setStrikeOut(style.strikeOut);
    if (style.letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, style.letterSpacing);
    return font;
}

QFont scaledFontFor(const TextStyle& style)
{
    QFont font = fontFor(style);
    // Scales the unrounded size of the style, not the pixel size already rounded by fontFor().
    font.setPixelSize(qRound(style.size * textScaleUnder(TextScaleLimit::current())));
    return font;
}

FollowsTextScale::FollowsTextScale() : limit_(TextScaleLimit::current())
{
    // One listener for them all, which finds them only when the size changes, as seldom as the user changes it.
    static const Subscription followed = textScaleChanges().listen([] {
        // Only widgets are searched, so a part has to be a QWidget as well to be told of a change.
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* part = dynamic_cast<FollowsTextScale*>(widget))
                part->followTextScale();
    });
}

QWidget* text(Prop<QString> content, const TextStyle& style)
{
    auto* result = new Text(style);
    content.bind(result, [result](const QString& value) { result->setContent(value); });
    return result;
}

QWidget* caption(Prop<QString> content, int maxLines)
{
    return text(std::move(content), {.size = 13, .color = colors::muted, .maxLines = maxLines});
}

QWidget* icon(Prop<Icon> symbol, int size, Prop<QColor> color)
{
    return new IconView(symbol, size, color);
}

void paintIcon(QPainter& painter, const QRectF& rect, Icon symbol, int size, QColor color)
{
    if (!symbol)
        return;
    // Shaping the glyph was most of an icon's paint, and a list paints the same few icons over and over. Painting is
    // on the UI thread alone.
    struct Shaped {
        QFont font;
        QStaticText glyph;
        double ascent = 0;
    };
    static std::map<std::tuple<char16_t, Icon::Style, int>, Shaped> shaped;
    // The key leaves out the colour, which the pen gives at drawing. References into a std::map
    // stay valid as more icons are added.
    auto [found, isNew] = shaped.try_emplace({symbol.code, symbol.style, size});
    Shaped& icon = found->second;
    if (isNew) {
        icon.font = QFont(iconFamily(symbol.style));
        icon.font.setPixelSize(size);
        icon.font.setHintingPreference(QFont::PreferNoHinting);
        // Without font merging, a code that the icon font lacks is not replaced by a letter from
        // some other font.
        icon.font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::NoSubpixelAntialias));
        icon.glyph.setText(QString(QChar(symbol.code)));
        icon.glyph.setTextFormat(Qt::PlainText);
        icon.glyph.setPerformanceHint(QStaticText::AggressiveCaching);
        icon.glyph.prepare({}, icon.font);
        icon.ascent = QFontMetricsF(icon.font).ascent();
    }
    painter.save();
    painter.setFont(icon.font);
    painter.setPen(color);
    // A glyph fills the square of its size that stands on the baseline.
    painter.drawStaticText(rect.center() + QPointF(-size / 2.0, size / 2.0 - icon.ascent), icon.glyph);
    painter.restore();
}

} // namespace dg::ui
