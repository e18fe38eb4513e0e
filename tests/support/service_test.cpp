/*
 * Brings sandbox tests to rest between steps and at their end, and signs the client of
 * `ServiceTest` in.
 */
#include "support/service_test.h"

#include "ui/locator.h"

namespace dg::test {

SandboxTest::~SandboxTest()
{
    // Running work keeps its services alive, and must not reach into the next test.
    service.recover();
    // The locator may be emptied only once the work that uses its services has ended.
    idle();
    Locator::clear();
}

void SandboxTest::idle()
{
    waitForIdle([this] { return service.waiting(); });
}

void SandboxTest::advance(Duration duration)
{
    // Work under way may still have timers to set; they must be in place before the clock moves
    // past them.
    idle();
    clock.advance(duration);
    idle();
}

sandbox::Request SandboxTest::lastRequest(const QString& path) const
{
    const auto requests = service.requests(path);
    // Calling `back` on an empty list would be undefined, so this fails with the path instead.
    if (requests.empty())
        throw std::runtime_error("no request for " + path.toStdString());
    return requests.back();
}

ServiceTest::ServiceTest(sandbox::SandboxOptions options) : SandboxTest(std::move(options))
{
    session->bearer = service.shop().signIn(service.shop().accounts.front());
    session->store = service.shop().stores.front().id;
}

} // namespace dg::test
