#pragma once

#include <QByteArray>
#include <QString>

namespace dg {

/// From the secure random source.
QByteArray randomBytes(int count);

/// A version 4 UUID in lower case, with its dashes.
QString randomUuid();

} // namespace dg
