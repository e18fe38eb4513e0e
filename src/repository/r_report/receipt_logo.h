#pragma once

#include "base/task.h"

#include <QImage>

namespace dg {

/// The store's logo, 300 pixels wide. Nothing when it cannot be had: a receipt prints without it.
Task<std::optional<QImage>> loadReceiptLogo(std::optional<QString> url);

} // namespace dg
