// The yardstick for the start: an empty Qt window that ends at its first frame.

#include <QApplication>
#include <QWidget>

#include "frame_reached.h"

namespace {

class EmptyWindow final : public QWidget {
    void paintEvent(QPaintEvent*) override
    {
        QMetaObject::invokeMethod(this, [] { dg::bench::frameReached(); }, Qt::QueuedConnection);
    }
};

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    EmptyWindow window;
    window.resize(1280, 820);
    window.show();
    return QApplication::exec();
}
