/*
 * Ties the life of the C engine handle to a C++ object: the constructor turns the project into
 * engine properties and creates the handle, and the destructor destroys it.
 */
#include "engine/client/app_engine.h"

#include <utility>

namespace dg {

AppEngine::AppEngine(const AppProject& project)
{
    // The properties hold bare pointers into these strings, so they stay named locals until the
    // create call returns. The engine copies the paths and arguments it keeps.
    const std::string assets = project.assetsPath.string();
    const std::string icuData = project.icuDataPath.string();
    const std::string appLibrary = project.appLibraryPath.string();
    std::vector<const char*> arguments;
    arguments.reserve(project.entryPointArguments.size());
    for (const std::string& argument : project.entryPointArguments)
        arguments.push_back(argument.c_str());

    const EmbedderEngineProperties properties{assets.c_str(), icuData.c_str(), appLibrary.c_str(), arguments.data(),
                                              arguments.size()};
    handle_ = EmbedderEngineCreate(&properties);
}

AppEngine::~AppEngine()
{
    if (handle_)
        EmbedderEngineDestroy(handle_);
}

EmbedderPluginRegistrar* AppEngine::pluginRegistrar(const char* pluginName)
{
    return EmbedderEngineGetPluginRegistrar(handle_, pluginName);
}

void AppEngine::setNextFrameCallback(std::function<void()> callback)
{
    onNextFrame_ = std::move(callback);
    // The C interface takes a plain function, so the object travels as its context. Emptying the
    // slot before the call lets the callback set a successor.
    EmbedderEngineSetNextFrameCallback(
        handle_, [](void* self) { std::exchange(static_cast<AppEngine*>(self)->onNextFrame_, nullptr)(); }, this);
}

} // namespace dg
