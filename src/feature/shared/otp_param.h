#pragma once

#include "base/task.h"

#include <QString>

namespace dg {

class Route;

enum class EOTPType { registration, password, email, phone, voidSale };

/// What a flow hands to the one-time-code page.
struct VOTPMainParam {
    EOTPType type = EOTPType::registration;
    /// Shown in the prompt, and the address of the password, e-mail and phone codes.
    QString target;
    /// Checks the code and takes the next step, from the code page's route. The page shows what it throws.
    std::function<Task<>(QString code, std::shared_ptr<Route> page)> onVerify;
    /// Takes the place of the type's own request, and gives the message to show.
    std::function<Task<std::optional<QString>>()> sendCode;
};

} // namespace dg
