#include "engine/engine.h"

#include <QIcon>

#include <iostream>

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

void EmbedderView::bringForward()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void letHolderComeForward()
{
    // Window managers here give the foreground to whoever asks.
}

void sayAlreadyOpen(const QString& sentence)
{
    std::cerr << sentence.toStdString() << '\n';
}

int EmbedderRunEventLoop()
{
    return QApplication::exec();
}
