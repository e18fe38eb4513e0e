#pragma once

#include <QFont>
#include <QWidget>

#include <vector>

namespace dg::test {

struct PaintedText {
    QString text;
    QFont font;
};

/// The texts that a widget paints, in their order, with their fonts: for what a picture says where reading its
/// pixels could not tell it.
std::vector<PaintedText> paintedTexts(QWidget& widget);

} // namespace dg::test
