// The program as the runner starts it, with a cashier's hands: once the shell shows, it opens the cashier; once the
// search field has the focus, a scanner sends a code; it ends at the first frame that shows the scanned line.
//
// usage: bench-first-scan BARCODE PRODUCT_NAME   (the line shows the name, and the service may add the variation's)

#include "engine/client/app_view_controller.h"
#include "runner/native_plugins.h"

#include "frame_reached.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

QWidget* visibleNamed(const QString& name)
{
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->accessibleName() == name && widget->isVisible() && !widget->visibleRegion().isEmpty())
            return widget;
    return nullptr;
}

/// A tap, a press and a release at the middle of `widget`, where it is now. Queued, they would land where it was: a
/// tap while the shell slides in could then miss a tab that a cashier's finger would have met.
void tap(QWidget* widget)
{
    QWindow* window = widget->window()->windowHandle();
    const QPointF at = widget->mapTo(widget->window(), widget->rect().center());
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, at, window->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
        QCoreApplication::sendEvent(window, &event);
    }
}

/// A scanner's burst: the code's keys and Enter, all at once.
void queueScan(QWidget* field, const QString& barcode)
{
    QWindow* window = field->window()->windowHandle();
    const auto queue = [window](int key, const QString& text) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::postEvent(window, new QKeyEvent(type, key, {}, text));
    };
    for (const QChar digit : barcode)
        queue(Qt::Key_0 + digit.digitValue(), digit);
    queue(Qt::Key_Return, "\r");
}

/// Whether all of `widget` is inside the widgets around it, so that it can be seen.
bool isWhole(QWidget* widget)
{
    for (QWidget* around = widget->parentWidget(); around; around = around->parentWidget())
        if (!around->rect().contains(QRect(widget->mapTo(around, QPoint()), widget->size())))
            return false;
    return true;
}

class Cashier final : public QObject {
public:
    Cashier(QString barcode, QString name) : barcode_(std::move(barcode)), name_(std::move(name))
    {
        qApp->installEventFilter(this);
        look_.setTimerType(Qt::PreciseTimer);
        look_.callOnTimeout(this, [this] { look(); });
        look_.start(1);
    }

private:
    void look()
    {
        if (QWidget* field = QApplication::focusWidget(); field && field->objectName() == "posDesk.search") {
            look_.stop();
            queueScan(field, barcode_);
        } else if (!sinceTap_.isValid() || sinceTap_.elapsed() > 100) {
            // Again where the first tap did not open the cashier, as a cashier would.
            if (QWidget* tab = visibleNamed("Kasir")) {
                sinceTap_.start();
                tap(tab);
            }
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !look_.isActive()) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && isTheLine(widget->accessibleName()) && isWhole(widget))
                // When this frame is done.
                QMetaObject::invokeMethod(this, [] { dg::bench::frameReached(); }, Qt::QueuedConnection);
        }
        return false;
    }

    bool isTheLine(const QString& text) const { return text == name_ || text.startsWith(name_ + u' '); }

    QString barcode_;
    QString name_;
    QTimer look_;
    QElapsedTimer sinceTap_;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    dg::AppViewController controller(1280, 820, dg::AppProject("data"));
    if (!controller.view())
        return 1;
    dg::RegisterNativePlugins(*controller.engine());
    const Cashier cashier(QString::fromUtf8(argv[1]), QString::fromUtf8(argv[2]));
    controller.forceRedraw();
    return EmbedderRunEventLoop();
}
