#pragma once

#include "base/task.h"

#include <QUrl>

namespace dg {

/// Opens a web address in the system's browser, never inside the program, and answers whether it could.
Task<bool> openExternal(QUrl address);
/// A page of the product site, such as "/page/privacy-policy".
QUrl sitePage(const QString& path);

} // namespace dg
