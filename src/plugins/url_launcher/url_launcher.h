#pragma once

#include "base/task.h"

#include <QUrl>

namespace dg {

class UrlLauncher : public Shared {
public:
    /// Opens a web address in an external application and answers whether it could.
    virtual Task<bool> launch(QUrl url) = 0;
};

} // namespace dg
