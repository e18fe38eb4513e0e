#pragma once

#include "engine/app_entry.h"
#include "engine/embedder.h"
#include "engine/plugin_registrar.h"

#include <QApplication>
#include <QWidget>

#include <functional>

// What stands behind the handles of embedder.h.

struct EmbedderEngine {
    explicit EmbedderEngine(const EmbedderEngineProperties& properties);

    // Qt gets no arguments: they are the application's, and some of Qt's own would load code.
    char name[10] = "Dagangora";
    char* argv[2] = {name, nullptr};
    int argc = 1;
    QApplication application{argc, argv};

    QString appLibraryPath;
    QStringList arguments;
    EmbedderPluginRegistrar registrar;
    std::function<void()> onNextFrame;
};

/// The root widget. Its last three functions are written once for each system.
struct EmbedderView final : QWidget {
    explicit EmbedderView(EmbedderEngine& engine);

    bool event(QEvent* event) override;
    void frameDrawn();

    void createWindow(QSize pixels);
    void present();
    void closeEvent(QCloseEvent* event) override;

    EmbedderEngine& engine;
};

struct EmbedderViewController {
    EmbedderView view;
    /// Null once it has been called.
    decltype(&appMain) start;
};
