/*
 * Gives each test a real toolkit window and the means to drive it. show() has to come first, since
 * the window and all places are read from the root it makes. Time moves only as far as settle()
 * advances it, in three steps of 200 ms.
 */
#pragma once

#include "core/widget/kit.h"
#include "support/driver.h"
#include "support/service_test.h"

namespace dg::test {

using namespace ui;

/// The toolkit's window around one page that the test builds.
class WindowTest : public SandboxTest, public Driver {
public:
    void settle() override
    {
        for (int i = 0; i < 3; ++i)
            advance(200ms);
    }

protected:
    ~WindowTest() override { close(); }

    void show(Builder first, RouteList others = {})
    {
        others.push_back({"/first", std::move(first)});
        root_ = std::make_unique<Root>(std::move(others));
        root_->resize(800, 600);
        Navigator::reset("/first");
        root_->show();
        root_->activateWindow();
        // Keys and focus need an active window, and activation may come late.
        waitUntil([this] { return root_->isActiveWindow(); });
        settle();
    }

    // May be called twice; tests call it early when their page refers to locals that die before
    // the fixture.
    void close() { root_.reset(); }
    QWidget& window() const override { return *root_; }
    QRect placeOf(const QString& name, int index = 0)
    {
        return {control(name, index)->mapTo(root_.get(), QPoint()), control(name, index)->size()};
    }

private:
    std::unique_ptr<Root> root_;
};

} // namespace dg::test
