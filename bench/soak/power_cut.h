#pragma once

#include <cstdint>
#include <string>

namespace dg::soak {

/// Makes a kill of the process a power cut for the files of `folder`, the SQLite files and what is created, deleted
/// or renamed there. Everything still reaches the disk at once; what a cut could take back is kept in `undo`, whose
/// cut the next start makes (`cutPower`).
void recordForPowerCuts(const std::string& folder, const std::string& undo);

/// The cut that the last process's kill was: of each file's writes since its last sync, a random part is kept and
/// the rest dropped, and its last write may be torn; of the creations, deletions and renames since the folder's last
/// sync, a random first part is kept and the rest undone. The same `seed` and the same kills make the same cuts.
void cutPower(const std::string& folder, const std::string& undo, std::uint64_t seed);

} // namespace dg::soak
