#pragma once

#include "ui/dynamic.h"

namespace dg {

/// The shell's last tab: the account, the store's tools and the way to every other page.
class VOther final : public ui::View {
public:
    QWidget* build() override;
    static QString initials(const std::optional<QString>& name);
};

} // namespace dg
