#pragma once

#include "core/api/api.h"
#include "sandbox/sandbox.h"
#include "sandbox/shop.h"
#include "support/manual_clock.h"
#include "support/waiting.h"

#include <QTemporaryDir>

namespace dg::test {

using sandbox::Fault;

struct FakeSession final : ApiSession {
    Task<std::optional<QString>> token() override { return ready(bearer); }
    std::optional<QString> storeId() const override { return store; }
    Task<> onUnauthorized() override
    {
        ++ends;
        return ending;
    }

    std::optional<QString> bearer;
    std::optional<QString> store;
    Task<> ending = ready();
    int ends = 0;
};

/// A clock that stands still, an empty folder and the sandbox.
class SandboxTest : public testing::Test {
protected:
    explicit SandboxTest(sandbox::SandboxOptions options = {}) : service(std::move(options)) {}
    ~SandboxTest() override;

    /// Lets everything end that does not wait for the clock or for an answer that the sandbox keeps back.
    void idle();
    /// Moves the clock and lets what that started end.
    void advance(Duration duration);
    /// The newest request whose path contains `path`.
    sandbox::Request lastRequest(const QString& path = {}) const;

    ManualClock clock;
    QTemporaryDir folder;
    sandbox::Sandbox service;
};

/// The same with a client that is signed in to the first store.
class ServiceTest : public SandboxTest {
protected:
    explicit ServiceTest(sandbox::SandboxOptions options = {});

    std::shared_ptr<FakeSession> session = std::make_shared<FakeSession>();
    std::shared_ptr<Api> api = std::make_shared<Api>(ApiConfig::forOrigin(service.origin()), session);
};

} // namespace dg::test
