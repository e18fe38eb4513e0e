#pragma once

#include "ui/dynamic.h"
#include "ui/form.h"

namespace dg {

/// Asks for the pass phrase of a backup.
class DExportQueue final : public ui::View {
public:
    static Task<std::optional<QString>> show();

    QWidget* build() override;

private:
    TextController passPhrase_;
};

} // namespace dg
