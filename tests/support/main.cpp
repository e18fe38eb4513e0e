/*
 * Runs the tests within one application that outlives them all.
 */
#include "support/environment.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const auto application = dg::test::makeApplication(argc, argv);
    const int result = RUN_ALL_TESTS();
    // No event loop runs any more to carry out deferred deletions.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}
