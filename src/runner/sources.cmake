# Also read by the Windows runner's tests, which build it without Qt.
set(RUNNER_SOURCES ../engine/client/app_engine.cpp ../engine/client/app_view_controller.cpp native_plugins.cpp)
if(WIN32)
    enable_language(RC)
    list(APPEND RUNNER_SOURCES
        windows/app_view_window.cpp
        windows/main.cpp
        windows/process.cpp
        windows/runner.rc
        windows/win32_window.cpp)
    set(RUNNER_LINKS dwmapi)
else()
    list(APPEND RUNNER_SOURCES linux/main.cpp)
endif()
list(TRANSFORM RUNNER_SOURCES PREPEND "${CMAKE_CURRENT_LIST_DIR}/")
