#include "ui/button.h"

#include "ui/dynamic.h"
#include "ui/layout.h"
#include "ui/progress.h"

namespace dg::ui {
namespace {

enum class Kind { filled, outlined, text };

QWidget* button(Kind kind, const ButtonOptions& options)
{
    const auto isOffered = [enabled = options.enabled, hasAction = bool(options.onTap)] {
        return hasAction && enabled();
    };
    const QColor active = kind == Kind::filled ? colors::white : options.color;
    const Prop<QColor> ink = [=] { return isOffered() ? active : colors::hint; };

    const auto style = [=, color = options.color, height = options.height, loading = options.loading] {
        BoxStyle box{.radius = pill,
                     .padding = {kind == Kind::text ? 14 : 22, 0},
                     .height = height               ? height
                               : kind == Kind::text ? 40
                                                    : 48,
                     .minWidth = 64,
                     .align = Qt::AlignCenter};
        if (kind == Kind::filled)
            box.color = loading() ? withOpacity(color, 0.7F) : isOffered() ? color : colors::line;
        if (kind == Kind::outlined)
            box.border = isOffered() ? color : colors::lineStrong;
        return box;
    };
    const auto label = [=, symbol = options.icon, label = options.label, after = options.iconAfter,
                        fits = options.fitLabel] {
        const TextStyle style{.size = kind == Kind::text ? 14.0 : 15.0,
                              .weight = kind == Kind::filled ? 700 : 600,
                              .color = ink,
                              .maxLines = 1,
                              .fit = fits};
        auto* glyph = symbol ? icon(symbol, 20, ink) : nullptr;
        return after ? row({.gap = 8}, {text(label, style), glyph}) : row({.gap = 8}, {glyph, text(label, style)});
    };
    const auto busy = [active] { return spinner({.size = 20, .stroke = 2.5, .color = active}); };

    auto* result = new Pressable({.id = options.id,
                                  .onTap = options.onTap,
                                  .enabled = [=, loading = options.loading] { return isOffered() && !loading(); },
                                  .toolTip = options.toolTip},
                                 style, when(options.loading, busy, label));
    options.label.bind(result, [result](const QString& name) { result->setAccessibleName(name); });
    return result;
}

} // namespace

QWidget* filledButton(const ButtonOptions& options)
{
    return button(Kind::filled, options);
}

QWidget* outlinedButton(const ButtonOptions& options)
{
    return button(Kind::outlined, options);
}

QWidget* textButton(const ButtonOptions& options)
{
    return button(Kind::text, options);
}

QWidget* iconButton(const IconButtonOptions& options)
{
    const Prop<bool> enabled = options.onTap ? options.enabled : false;
    const auto ink = [enabled, color = options.color] { return enabled() ? color : withOpacity(color, 0.35F); };
    const BoxStyle style{
        .color = options.fill, .radius = pill, .width = options.size, .height = options.size, .align = Qt::AlignCenter};
    auto* result = new Pressable({.id = options.id, .onTap = options.onTap, .enabled = enabled}, style,
                                 icon(options.icon, std::min(24, options.size * 11 / 20), ink));
    options.toolTip.bind(result, [result](const QString& name) {
        result->setToolTip(name);
        result->setAccessibleName(name);
    });
    return result;
}

QWidget* fab(const FabOptions& options)
{
    const int inset = options.label.isEmpty() ? 16 : 20;
    return pressable({.id = options.id, .onTap = options.onTap, .toolTip = options.toolTip, .name = options.label},
                     {.color = colors::primary, .radius = pill, .padding = {inset, 0}, .height = 56},
                     row({.gap = 8}, {icon(options.icon, 24, colors::white),
                                      text(options.label, {.size = 15, .weight = 700, .color = colors::white})}));
}

QWidget* tile(const TileOptions& options)
{
    const auto ink = [enabled = options.enabled, color = options.titleColor] {
        return enabled() ? color : colors::hint;
    };
    auto* texts = column({.gap = 2}, {text(options.title, {.size = 15, .weight = 600, .color = ink, .maxLines = 2}),
                                      caption(options.subtitle, options.subtitleLines)});
    const Untracked untracked;
    return pressable({.id = options.id,
                      .onTap = options.onTap,
                      .enabled = options.enabled,
                      .name = options.title(),
                      .checked = options.checked},
                     {.radius = options.radius, .padding = options.padding, .minHeight = 52},
                     row({.gap = 14}, {options.leading, expanded(texts), options.trailing}));
}

QWidget* chevron()
{
    return icon(icons::chevronRight, 22, colors::hint);
}

} // namespace dg::ui
