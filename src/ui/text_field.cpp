/*
 * Builds an editable field from a Qt editor within a drawn frame and keeps it in step with a
 * TextController. Typing goes through edited(), which filters it, shows the result with display()
 * and then stores it in the controller. A change made in the controller reaches the editor through
 * display() alone, and isDisplaying_ keeps such writes from being taken for typing. Just one of
 * line_ and area_ is set, and editor_ points to the same widget.
 */
#include "ui/field_frame.h"

#include "ui/accessibility.h"
#include "ui/focus.h"
#include "ui/layout.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <cmath>

namespace dg::ui {
namespace {

/// Hides a password behind the dot of the pages' own texts, whatever the platform's style would draw.
class MaskStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return u'\u2022';
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }
};

QStyle* maskStyle()
{
    // One style serves all fields. QWidget::setStyle() does not take ownership, so it has to
    // outlive each editor and is kept until the program ends.
    static auto* const style = new MaskStyle;
    return style;
}

/// Qt's editors do the typing; the frame around them is ours.
template <class Editor>
class Bare : public Laid<Editor>, public FollowsTextScale {
public:
    explicit Bare(const TextStyle& style) : size_(style.size)
    {
        this->setFont(scaledFontFor(style));
        this->setContextMenuPolicy(Qt::NoContextMenu);
        this->setFocusPolicy(Qt::StrongFocus);
        QPalette palette = this->palette();
        // The editor paints no background of its own, so the frame behind it shows through.
        palette.setColor(QPalette::Base, colors::none);
        palette.setColor(QPalette::Text, style.color());
        palette.setColor(QPalette::Disabled, QPalette::Text, colors::hint);
        palette.setColor(QPalette::PlaceholderText, colors::hint);
        this->setPalette(palette);
    }

    std::vector<QWidget*> inFocusOrder() const override { return {}; }

    void followTextScale() override
    {
        QFont font = this->font();
        font.setPixelSize(qRound(size_ * textScaleUnder(scaleLimit())));
        this->setFont(font);
        // The measured height depends on the font, so a new size needs a new layout.
        relayout(this);
    }

private:
    int measureWidth() const override { return 40; }

    double size_;
};

class LineEditor final : public Bare<QLineEdit> {
public:
    explicit LineEditor(const TextStyle& style) : Bare(style)
    {
        setFrame(false);
        setAlignment(style.align | Qt::AlignVCenter);
        // Spaced letters carry a space after the last one too, which would pull centred text to the left.
        const int trailing = style.align & Qt::AlignHCenter ? int(std::lround(style.letterSpacing)) : 0;
        // The -2 takes back the space that QLineEdit leaves at each side. With centred letters
        // spaced by 8, the left margin becomes 6, which moves the text 4 to the right, half of the
        // trailing space.
        setTextMargins(-2 + trailing, 0, -2, 0);
    }

protected:
    // Qt hides the hint of a centred field while it has the focus, and a code field has it from the start.
    void paintEvent(QPaintEvent* event) override
    {
        QLineEdit::paintEvent(event);
        // Draws only in the one case that Qt leaves blank; in any other the hint would be painted
        // twice or over the text.
        if (!text().isEmpty() || placeholderText().isEmpty() || !hasFocus() || !(alignment() & Qt::AlignHCenter))
            return;
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(contentsRect().marginsRemoved(textMargins()), Qt::AlignCenter, placeholderText());
    }

private:
    int measureHeight(int) const override { return fontMetrics().height() + 4; }
};

class AreaEditor final : public Bare<QPlainTextEdit> {
public:
    AreaEditor(const TextStyle& style, int minLines, int maxLines)
        : Bare(style), minLines_(minLines), maxLines_(maxLines)
    {
        setFrameShape(NoFrame);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A word longer than the field breaks, rather than bringing up a stock scroll bar; and the lines, which
        // wrap, never shift sideways to follow the caret, which would cut their first letters.
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        // Hiding the bar does not stop the editor from moving it, so each shift is undone as it
        // happens.
        connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int at) {
            if (at != 0)
                horizontalScrollBar()->setValue(0);
        });
        document()->setDocumentMargin(0);
        // The height follows the number of lines, so a line that is added, removed or newly
        // wrapped asks for another layout.
        connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
                [this] { relayout(this); });
    }

private:
    int measureHeight(int) const override
    {
        // A QPlainTextEdit's document gives its height in lines, not pixels. With 3 lines, limits
        // of 2 and 5 and a spacing of 17.2, the field measures 3 * 18 + 2 = 56.
        const int lines = std::clamp(int(document()->size().height()), minLines_, maxLines_);
        return lines * int(std::ceil(QFontMetricsF(font()).lineSpacing())) + 2;
    }

    int minLines_;
    int maxLines_;
};

class TextField final : public FieldFrame {
public:
    TextField(TextController& content, const TextFieldOptions& options)
        : FieldFrame(
              options.label, [this] { return options_.validator ? options_.validator(content_()) : std::nullopt; },
              options.error, options.enabled),
          content_(content),
          options_(options)
    {
        isReadOnly_ = options.readOnly;
        makeEditor();
        makeFrame();
        // Runs without hasChanged, so filling the field for the first time does not clear an
        // error, unlike the later changes that the listener below shows.
        display({content(), int(content().size())});
        subscriptions_ = {
            content.text.listen([this] { display({content_(), int(content_().size())}, true); }),
            content.focusRequested.listen([this] { requestFocus(editor_); }),
            content.selectionRequested.listen([this] { line_ ? line_->selectAll() : area_->selectAll(); })};
    }

    ~TextField() override
    {
        // The editor loses its focus as it goes, when this part of the field is already gone.
        editor_->removeEventFilter(this);
        editor_->disconnect(this);
    }

    bool keepsFocus() const { return options_.keepsFocus; }

private:
    void makeEditor()
    {
        // The larger limit decides, so minLines 3 with maxLines 1 still gives an area, and the
        // clamp in AreaEditor never gets a maximum below its minimum.
        if (const int maxLines = std::max(options_.minLines, options_.maxLines); maxLines > 1) {
            editor_ = area_ = new AreaEditor(options_.style, options_.minLines, maxLines);
            area_->setReadOnly(options_.readOnly);
            connect(area_, &QPlainTextEdit::textChanged, this, [this] {
                // textChanged also comes when display() sets the text, hence the check. The
                // textEdited signal of a line comes only from the user and needs none.
                if (!isDisplaying_)
                    edited({area_->toPlainText(), area_->textCursor().position()});
            });
        } else {
            editor_ = line_ = new LineEditor(options_.style);
            line_->setReadOnly(options_.readOnly);
            connect(line_, &QLineEdit::textEdited, this, [this] { edited({line_->text(), line_->cursorPosition()}); });
            options_.obscure.bind(this, [this](bool hidden) {
                // The style is set when the text is first hidden and then stays, since showing the
                // text again only changes the echo mode.
                if (hidden && line_->style() != maskStyle())
                    line_->setStyle(maskStyle());
                line_->setEchoMode(hidden ? QLineEdit::Password : QLineEdit::Normal);
            });
        }
        editor_->setObjectName(options_.id);
        editor_->setAccessibleName(options_.label.isEmpty() ? options_.hint : options_.label);
        editor_->installEventFilter(this);
        if (options_.autofocus)
            autofocus(editor_);
        options_.enabled.bind(this, [this](bool enabled) {
            // Focus is given up first, because Qt would move it on to the next widget when a
            // focused one is disabled.
            if (!enabled)
                releaseFocus(editor_);
            editor_->setEnabled(enabled);
        });
        watch(this, [this] {
            // While the label does not float the hint is empty, as is the prefix in makeFrame(),
            // so neither shows together with it.
            const QString hint = labelFloats() ? options_.hint : QString();
            line_ ? line_->setPlaceholderText(hint) : area_->setPlaceholderText(hint);
        });
    }

    void makeFrame()
    {
        const int side = options_.bare ? 0 : inset;
        // An area starts at the top and needs room above its first line; a line is centred in the
        // height of the frame instead.
        const int above = area_ && !options_.bare ? inset - 1 : 0;
        const auto prefix = [this] { return labelFloats() ? options_.prefix : QString(); };
        TextStyle prefixStyle = options_.style;
        prefixStyle.color = colors::muted;
        auto* content =
            row({.padding = {side, above, options_.suffix ? side / 3 : side, above},
                 .align = area_ ? Align::start : Align::center},
                {options_.icon ? padded({0, 0, 10, 0}, icon(options_.icon, 20, colors::hint)) : nullptr,
                 text(prefix, prefixStyle), expanded(editor_),
                 options_.suffix ? box({.minWidth = 36, .align = Qt::AlignCenter}, options_.suffix) : nullptr});
        const auto style = [this] {
            return options_.bare ? BoxStyle{.minHeight = options_.height} : outline(options_.height);
        };
        const auto count = [this] { return QString("%1/%2").arg(content_().size()).arg(options_.maxLength); };
        setParts(
            box(style, content),
            footer(options_.helper, options_.counter ? text(count, {.size = 12, .color = colors::muted}) : nullptr),
            options_.icon ? inset + 30 : inset);
        // ScrollView::forDrag() looks for this cursor too: a drag that starts here is left to the
        // field and does not scroll the page.
        body_->setCursor(Qt::IBeamCursor);
    }

    TextEdit filtered(TextEdit edit) const
    {
        if (options_.digitsOnly) {
            const auto isOther = [](QChar c) { return c < u'0' || c > u'9'; };
            // The caret is moved before the text changes, because it counts in the old text. In
            // "12a3" with the caret after the "a", one character before it goes, so the caret ends
            // at 2 in "123".
            edit.caret -= int(std::ranges::count_if(edit.text.left(edit.caret), isOther));
            edit.text.removeIf(isOther);
        }
        // Gets text already reduced to digits, and what it adds counts towards the length limit
        // below.
        if (options_.formatter)
            edit = options_.formatter(edit);
        // What was just typed gives way, not the end of the text.
        if (const int excess = int(edit.text.size()) - options_.maxLength; options_.maxLength && excess > 0) {
            // With a limit of 4, typing 9 after the 2 of "1234" gives "12934" with the caret at 3.
            // One character is too many, so the caret goes back to 2 and the 9 is removed. A limit
            // of 0 means none.
            edit.caret = std::max(0, edit.caret - excess);
            edit.text.remove(edit.caret, excess);
        }
        return edit;
    }

    void edited(const TextEdit& typed)
    {
        const TextEdit edit = filtered(typed);
        // Comes before the comparison, so that a refused character leaves the editor even though
        // the content stays as it was. It also sets the caret while edit.caret is at hand; a later
        // display() with equal text leaves it alone.
        display(edit);
        if (edit.text == content_())
            return;
        content_ = edit.text;
        if (options_.onChanged)
            options_.onChanged(edit.text);
    }

    void display(const TextEdit& edit, bool hasChanged = false)
    {
        isFilled_ = !edit.text.isEmpty();
        if (hasChanged)
            forgetError();
        // Setting equal text again would move the caret and lose the undo history on each
        // keystroke.
        if (edit.text == (line_ ? line_->text() : area_->toPlainText()))
            return;
        const QScopedValueRollback displaying(isDisplaying_, true);
        if (line_) {
            line_->setText(edit.text);
            // Without focus the caret goes to the start, so that a long text shows its beginning;
            // eventFilter() moves it to the end when focus arrives.
            line_->setCursorPosition(line_->hasFocus() ? edit.caret : 0);
        } else {
            area_->setPlainText(edit.text);
            QTextCursor cursor = area_->textCursor();
            cursor.setPosition(edit.caret);
            area_->setTextCursor(cursor);
        }
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        const auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
        if (line_ && key && isEnter(*key)) {
            // A key held down is swallowed as well but acts only once. In an area, Enter is left
            // to the editor and starts a new line.
            if (!key->isAutoRepeat())
                options_.onSubmit ? options_.onSubmit(QString(content_())) : void(focusNextChild());
            return true;
        }
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            isFocused_ = event->type() == QEvent::FocusIn;
        // A long text shows its start while it is read, and its end while it is written.
        if (line_ && event->type() == QEvent::FocusIn && !line_->hasSelectedText() && line_->cursorPosition() == 0)
            line_->end(false);
        if (event->type() == QEvent::FocusOut && options_.onLeave)
            options_.onLeave(QString(content_()));
        return false;
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        // A press on the icon or the padding within the frame also starts editing; one on the
        // footer does not.
        if (body_->geometry().contains(event->position().toPoint()) && editor_->isEnabled())
            editor_->setFocus(Qt::MouseFocusReason);
    }

    TextController& content_;
    TextFieldOptions options_;
    QWidget* editor_ = nullptr;
    LineEditor* line_ = nullptr;
    AreaEditor* area_ = nullptr;
    bool isDisplaying_ = false;
    std::vector<Subscription> subscriptions_;
};

} // namespace

QWidget* textField(TextController& content, const TextFieldOptions& options)
{
    // The constructor reads the content and the colour. A caller that tracks its reads would
    // otherwise depend on them and could build the field anew while the user types.
    const Untracked untracked;
    return new TextField(content, options);
}

QWidget* searchField(TextController& content, TextFieldOptions options)
{
    options.icon = icons::search;
    return textField(content, options);
}

void leaveFieldUnlessWithin(QWidget* pressed)
{
    auto* field = ancestor<TextField>(QApplication::focusWidget());
    // Comparing the fields rather than the widgets lets a press on the suffix or icon of the
    // focused field keep the focus.
    if (field && !field->keepsFocus() && field != ancestor<TextField>(pressed))
        releaseFocus(field);
}

} // namespace dg::ui
