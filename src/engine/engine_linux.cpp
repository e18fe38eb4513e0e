#include "engine/engine.h"

#include <QIcon>

void EmbedderView::createWindow(QSize pixels)
{
    setWindowTitle(QCoreApplication::applicationName());
    // One small size: the window manager is sent every pixel of it before the first frame.
    setWindowIcon(QIcon("assets:window_icon.png"));
    resize(pixels);
}

void EmbedderView::present()
{
    show();
    update();
}

void EmbedderView::closeEvent(QCloseEvent*)
{
    QCoreApplication::exit(0);
}

int EmbedderRunEventLoop()
{
    return QApplication::exec();
}
