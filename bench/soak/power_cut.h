#pragma once

namespace dg::soak {

/// Makes SQLite's default files keep what was written since their last sync in memory, so that a kill of the process
/// loses it as a power cut would. A sync puts it on the disk, block by block.
void keepUnsyncedWritesApart();

} // namespace dg::soak
