include_directories("${PROJECT_SOURCE_DIR}/src")

# Code that differs between systems lies in files that end in this word.
string(TOLOWER "${CMAKE_SYSTEM_NAME}" SYSTEM)

# precompiled_headers(<name> HEADERS ... LINKS ...): one set that many targets reuse.
function(precompiled_headers name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINKS")
    file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/${name}.cpp" CONTENT "")
    add_library(${name} STATIC "${PROJECT_BINARY_DIR}/${name}.cpp")
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

function(reuse_headers target headers)
    target_link_libraries(${target} PRIVATE ${headers})
    target_precompile_headers(${target} REUSE_FROM ${headers})
endfunction()

set(CORE_HEADERS
    <algorithm> <chrono> <coroutine> <functional> <map> <memory> <optional> <ranges> <set> <unordered_map> <variant>
    <vector> <QDateTime> <QDebug> <QHash> <QObject> <QPointer> <QRegularExpression> <QString> <QStringList> <QUrl>
    <nlohmann/json.hpp>)
set(WIDGET_HEADERS
    ${CORE_HEADERS} <QAbstractButton> <QApplication> <QKeyEvent> <QLayout> <QLineEdit> <QPainter> <QPainterPath>
    <QWidget>)
precompiled_headers(core_headers HEADERS ${CORE_HEADERS} LINKS Qt6::Core nlohmann_json::nlohmann_json)
precompiled_headers(widget_headers HEADERS ${WIDGET_HEADERS} LINKS Qt6::Widgets nlohmann_json::nlohmann_json)

# dagangora_library(<name> [SHARED] [WIDGETS] SOURCES ... LINKS ...)
function(dagangora_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "SHARED;WIDGETS" "" "SOURCES;LINKS")
    if(arg_SHARED)
        add_library(${name} SHARED ${arg_SOURCES})
        set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
    else()
        add_library(${name} STATIC ${arg_SOURCES})
    endif()
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
    if(arg_WIDGETS)
        reuse_headers(${name} widget_headers)
    else()
        reuse_headers(${name} core_headers)
    endif()
endfunction()
