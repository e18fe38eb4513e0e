#include "engine/engine.h"

#include "core/build/build_config.h"
#include "engine/system_settings.h"

#include <QDir>
#include <QLibrary>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

QString besideProgram(const char* path)
{
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QDir::fromNativeSeparators(path));
}

QString supportDirectory()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Trying the sandbox on a shop's machine must not touch the shop's sales.
    return dg::BuildConfig::current().sandbox ? folder + "/sandbox" : folder;
}

void runDeferredDeletes()
{
    // Qt does this by itself only for what was deleted inside one of its events.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

[[noreturn]] void endUnopened(const QString& sentence, int status)
{
    if (!sentence.isEmpty())
        sayBeforeEnding(sentence);
    std::fflush(nullptr);
    std::_Exit(status);
}

// Two copies on one set of files would share the saved cart and its key, and could sell it twice.
void holdFolder(dg::FolderLock& lock)
{
    switch (lock.claim()) {
    case dg::FolderLock::Claim::held: return;
    case dg::FolderLock::Claim::byAnother:
        letHolderComeForward();
        endUnopened(lock.callHolder(std::chrono::seconds(3)) ? QString() : "Dagangora sudah terbuka di komputer ini.",
                    0);
    case dg::FolderLock::Claim::refused: endUnopened(lock.refusal(), 1);
    }
}

} // namespace

EmbedderEngine::EmbedderEngine(const EmbedderEngineProperties& properties)
    : appLibraryPath(besideProgram(properties.appLibraryPath))
{
    QCoreApplication::setApplicationName(name);
    registrar.supportDirectory = supportDirectory();
    // Before anything of the application runs, and before its files are opened.
    holdFolder(folderLock.emplace(registrar.supportDirectory));
    folderLock->onCalled = [this] {
        if (view)
            static_cast<EmbedderView*>(view.data())->bringForward();
    };
    QDir::setSearchPaths("assets", {besideProgram(properties.assetsPath)});
    registrar.plugins.systemSettings = dg::systemSettings();
    for (std::size_t i = 0; i < properties.argumentCount; ++i)
        arguments.append(QString::fromUtf8(properties.arguments[i]));
}

EmbedderView::EmbedderView(EmbedderEngine& engine) : engine(engine)
{
    engine.view = this;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    // The window decides the size, never the page inside it.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
}

bool EmbedderView::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Paint)
        frameDrawn();
    return handled;
}

void EmbedderView::frameDrawn()
{
    if (engine.onNextFrame)
        QMetaObject::invokeMethod(this, std::exchange(engine.onNextFrame, nullptr), Qt::QueuedConnection);
    // Later copies are answered from just after the first frame: making the socket before it took a millisecond.
    if (engine.folderLock && !std::exchange(answersLaterCopies, true))
        QMetaObject::invokeMethod(this, [this] { engine.folderLock->listen(); }, Qt::QueuedConnection);
}

EmbedderEngine* EmbedderEngineCreate(const EmbedderEngineProperties* properties)
{
    return new EmbedderEngine(*properties);
}

void EmbedderEngineDestroy(EmbedderEngine* engine)
{
    delete engine;
}

EmbedderPluginRegistrar* EmbedderEngineGetPluginRegistrar(EmbedderEngine* engine, const char*)
{
    // Each plug-in fills a slot of its own, so one registrar serves them all.
    return &engine->registrar;
}

void EmbedderEngineSetNextFrameCallback(EmbedderEngine* engine, void (*callback)(void*), void* context)
{
    engine->onNextFrame = [callback, context] { callback(context); };
}

EmbedderViewController* EmbedderViewControllerCreate(int width, int height, EmbedderEngine* engine)
{
    // Never unloaded: Qt keeps pointers into it until the process ends.
    QLibrary library(engine->appLibraryPath);
    library.setLoadHints(QLibrary::PreventUnloadHint);
    const auto start = reinterpret_cast<decltype(&appMain)>(library.resolve("appMain"));
    if (!start) {
        qWarning().noquote() << library.errorString();
        return nullptr;
    }
    auto* controller = new EmbedderViewController{EmbedderView(*engine), start};
    controller->view.createWindow({width, height});
    return controller;
}

void EmbedderViewControllerDestroy(EmbedderViewController* controller)
{
    delete controller;
    runDeferredDeletes();
}

EmbedderView* EmbedderViewControllerGetView(EmbedderViewController* controller)
{
    return &controller->view;
}

void EmbedderViewControllerForceRedraw(EmbedderViewController* controller)
{
    EmbedderView& view = controller->view;
    if (const auto start = std::exchange(controller->start, nullptr)) {
        const EmbedderPluginRegistrar& registrar = view.engine.registrar;
        registrar.plugins.systemSettings->reload();
        start({registrar.plugins, view.engine.arguments, registrar.supportDirectory, &view});
        runDeferredDeletes();
    }
    view.present();
}
