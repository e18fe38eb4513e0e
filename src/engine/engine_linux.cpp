#include "engine/engine.h"

#include <QIcon>
#include <QImageReader>
#include <QPixmap>

#include <iostream>

void EmbedderView::createWindow(QSize pixels)
{
    setWindowTitle(QCoreApplication::applicationName());
    // One small size: the window manager is sent every pixel of it before the first frame. Read as the PNG it is: a
    // reader that guesses the kind loads every image plug-in first, which takes longer than the reading.
    QImageReader icon("assets:window_icon.png", "png");
    icon.setAutoDetectImageFormat(false);
    setWindowIcon(QPixmap::fromImage(icon.read()));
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

void sayBeforeEnding(const QString& sentence)
{
    std::cerr << sentence.toStdString() << '\n';
}

int EmbedderRunEventLoop()
{
    return QApplication::exec();
}
