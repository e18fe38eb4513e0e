#pragma once

#include <QString>

namespace dg {

/// Gives a file the name `to`, where nothing has that name yet, and never by copying it: a copy made in place of a
/// rename is not on the disk yet when its source goes, and a power cut then loses both. False, with both names as they
/// were, where the system cannot rename it, as across two file systems, or where `to` is taken.
bool moveFileNoReplace(const QString& from, const QString& to);

/// Puts on the disk the names that were changed in `folder`: until then a power cut may take back a rename. Windows
/// has no such step for a folder, and there the move itself is asked to write through: this is then true.
bool syncFolder(const QString& folder);

} // namespace dg
