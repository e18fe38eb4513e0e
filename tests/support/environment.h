#pragma once

#include <QApplication>

#include <memory>

namespace dg::test {

/// An application object that behaves alike on every machine: no display, Jakarta's time, and one font.
std::unique_ptr<QApplication> makeApplication(int& argc, char** argv);

} // namespace dg::test
