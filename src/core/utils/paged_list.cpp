/*
 * Handles errors for a paged list.
 */
#include "core/utils/paged_list.h"

#include "core/errors/failure.h"

namespace dg {

QString PagedListState::failureText()
{
    return messageOf();
}

// Call it only while an exception is being handled, as a bare throw otherwise ends the program.
void PagedListState::rethrowUnlessFailure()
{
    try {
        throw;
    } catch (const Failure&) {
        return;
    }
}

} // namespace dg
