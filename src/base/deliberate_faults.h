#pragma once

namespace dg {

/// Faults that only the soak's till switches on, to show that the soak catches them. All off in the program.
struct DeliberateFaults {
    /// The sync marks a batch sent before the service has answered it.
    bool markSentEarly = false;
    /// An offline sale's row and the raised sequence are committed one after the other.
    bool sequenceApart = false;
    /// SQLite does not wait for the disk.
    bool synchronousOff = false;
    /// A refused repeat of a key is taken to mean that nothing was sold.
    bool refusalSellsAgain = false;
};

inline DeliberateFaults deliberateFaults;

} // namespace dg
