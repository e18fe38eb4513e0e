#pragma once

#include "ui/dynamic.h"
#include "ui/root.h"

namespace dg {

enum class WidthClass { phone, tablet, desktop };

/// By the window's width. Reading them is tracked; `responsive` builds anew only when the class changes.
struct Breakpoints {
    static bool isTablet() { return ui::windowWidth() >= 600; }
    static bool isDesktop() { return ui::windowWidth() >= 1024; }
    static WidthClass current()
    {
        return isDesktop() ? WidthClass::desktop : isTablet() ? WidthClass::tablet : WidthClass::phone;
    }
};

/// One layout for each width class. Focus and scroll positions carry over.
inline QWidget* responsive(std::function<QWidget*(WidthClass)> build)
{
    return ui::keyed(Breakpoints::current, std::move(build), true);
}

/// One layout for phones, and one for everything wider.
inline QWidget* responsive(ui::Builder phone, ui::Builder tablet)
{
    return ui::keyed(Breakpoints::isTablet, [=](bool isTablet) { return isTablet ? tablet() : phone(); }, true);
}

/// A page with two layouts.
class ViewResponsive : public ui::View {
public:
    QWidget* build() override
    {
        return responsive([this] { return phone(); }, [this] { return tablet(); });
    }

protected:
    virtual QWidget* phone() = 0;
    virtual QWidget* tablet() = 0;
};

} // namespace dg
