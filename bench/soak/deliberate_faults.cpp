/*
 * Holds the program-wide fault flags and sets them from a fault's name, at most one at a time.
 */
#include "bench/soak/deliberate_faults.h"

#include "base/deliberate_faults.h"

namespace dg {

DeliberateFaults deliberateFaults;

namespace soak {

void switchOnDeliberateFault(const QString& name)
{
    // Assigns the whole struct, so a later call clears the earlier fault, and an unknown name
    // leaves all six flags false.
    deliberateFaults = {.markSentEarly = name == "early-sent",
                        .sequenceApart = name == "sequence-apart",
                        .synchronousOff = name == "sync-off",
                        .refusalSellsAgain = name == "refusal-sells",
                        .heldTagsOff = name == "held-tags-off",
                        .unansweredHoldForgotten = name == "hold-forgotten"};
}

} // namespace soak
} // namespace dg
