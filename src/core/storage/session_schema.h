#pragma once

#include "base/sqlite.h"

#include <QStringList>

/// The layout of "main.db".

namespace dg::sessionSchema {

/// The tokens that a version-1 file keeps in the clear. They must be safe elsewhere before `upgrade` erases them.
QStringList plainTokens(Sql& sql);

/// Brings a new or an older file to the current version, whole or not at all.
void upgrade(Sql& sql);

} // namespace dg::sessionSchema
