#pragma once

#include "support/app_test.h"

#include <functional>

namespace dg::test {

/// Walks to a screen and pictures it. The pictures are kept only where DAGANGORA_SCREENS names a folder.
class Screens : public AppTest {
protected:
    using AppTest::AppTest;

    /// The window at the three widths, as "<route with dashes>[-<state>]-<width>.png". A long page takes a `height`.
    void shoot(const QString& state = {}, int height = 820);
    /// The window as it is, for what a resize would disturb.
    void shootAsIs(const QString& state = {});
    /// As `shoot`, once for each larger text size that the system may ask for, as "...-text125-...".
    void shootLargerText(const QString& state = {}, int height = 820);
    /// As `shootAsIs`, once for each larger text size.
    void shootAsIsLargerText(const QString& state);

private:
    void atEachLargerText(const QString& state, const std::function<void(const QString& name)>& shootAs);
};

} // namespace dg::test
