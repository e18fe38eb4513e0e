#pragma once

namespace dg {

/// Faults that only the soak's till switches on, to show that the soak catches them. The program links a set that is
/// constant and off, so that their branches fold away; only the soak's till links the settable one. It builds the
/// files that read them (listed in bench/CMakeLists.txt) a second time with DAGANGORA_SETTABLE_FAULTS, and those
/// copies take the place of the program's.
struct DeliberateFaults {
    /// The sync marks a batch sent before the service has answered it.
    bool markSentEarly = false;
    /// An offline sale's row and the raised sequence are committed one after the other.
    bool sequenceApart = false;
    /// SQLite does not wait for the disk.
    bool synchronousOff = false;
    /// A refused repeat of a key is taken to mean that nothing was sold.
    bool refusalSellsAgain = false;
    /// An offline sale leaves out which held order's lines its lines were.
    bool heldTagsOff = false;
    /// The tap that pays a cart forgets the cart's unanswered hold: it neither repeats it nor hands it on.
    bool unansweredHoldForgotten = false;
};

#ifdef DAGANGORA_SETTABLE_FAULTS
extern DeliberateFaults deliberateFaults;
#else
// Internal, so that no library exports it even where the optimiser keeps it.
constexpr DeliberateFaults deliberateFaults{};
#endif

} // namespace dg
