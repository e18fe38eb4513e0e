// The yardstick for the start: an empty Qt window that ends at its first frame.

#include <QApplication>
#include <QWidget>

#include <cstdlib>

namespace {

class EmptyWindow final : public QWidget {
    void paintEvent(QPaintEvent*) override
    {
        QMetaObject::invokeMethod(this, [] { std::_Exit(0); }, Qt::QueuedConnection);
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
