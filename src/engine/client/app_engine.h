/*
 * Owns one engine handle for the view controller, which checks handle() for null before it builds
 * a view on it.
 */
#pragma once

#include "engine/client/app_project.h"
#include "engine/embedder.h"

#include <functional>

namespace dg {

class AppEngine {
public:
    explicit AppEngine(const AppProject& project);
    // A copy would destroy the same handle twice, and a pending frame callback holds this object's
    // address.
    AppEngine(const AppEngine&) = delete;
    AppEngine& operator=(const AppEngine&) = delete;
    ~AppEngine();

    EmbedderEngine* handle() const { return handle_; }
    EmbedderPluginRegistrar* pluginRegistrar(const char* pluginName);
    void setNextFrameCallback(std::function<void()> callback);
#ifdef _WIN32
    void reloadSystemFonts() { EmbedderEngineReloadSystemFonts(handle_); }
#endif

private:
    EmbedderEngine* handle_ = nullptr;
    std::function<void()> onNextFrame_;
};

} // namespace dg
