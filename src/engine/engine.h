#pragma once

#include "base/folder_lock.h"
#include "engine/app_entry.h"
#include "engine/embedder.h"
#include "engine/plugin_registrar.h"

#include <QApplication>
#include <QPointer>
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
    /// Held for as long as this copy runs, so that a second start on the same files does not run beside it.
    std::optional<dg::FolderLock> folderLock;
    QPointer<QWidget> view;
};

/// Lets the copy that holds the data folder take the foreground, as this one has it and is about to end.
void letHolderComeForward();
/// Why this copy ends before its window opens.
void sayBeforeEnding(const QString& sentence);

/// The root widget. Its last four functions are written once for each system.
struct EmbedderView final : QWidget {
    explicit EmbedderView(EmbedderEngine& engine);

    bool event(QEvent* event) override;
    void frameDrawn();

    void createWindow(QSize pixels);
    void present();
    void closeEvent(QCloseEvent* event) override;
    void bringForward();

    EmbedderEngine& engine;
    bool answersLaterCopies = false;
};

struct EmbedderViewController {
    EmbedderView view;
    /// Null once it has been called.
    decltype(&appMain) start;
};
