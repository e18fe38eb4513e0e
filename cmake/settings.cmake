# The constants of a build. The program reads no configuration file.

option(DAGANGORA_SANDBOX "Build against the sandbox: loopback only, and a fixed position" OFF)

set(sandbox_origin "")
if(DAGANGORA_SANDBOX)
    set(sandbox_origin "http://127.0.0.1:8470")
    set(sandbox_chat "${sandbox_origin}/chat/")
endif()
set(DAGANGORA_SERVICE_ORIGIN "${sandbox_origin}" CACHE STRING "Scheme and host of the service")
set(DAGANGORA_SITE_ORIGIN "${sandbox_origin}" CACHE STRING "Scheme and host of the product site")
set(DAGANGORA_CHAT_PREFIX "${sandbox_chat}" CACHE STRING "What a support chat link starts with")

function(require_address setting tail)
    set(port "(:[0-9]+)?")
    set(secure "^https://[A-Za-z0-9.-]+${port}${tail}$")
    set(loopback "^http://(127\\.[0-9]+\\.[0-9]+\\.[0-9]+|localhost|\\[::1\\])${port}${tail}$")
    if("${${setting}}" STREQUAL "")
        message(FATAL_ERROR "${setting} is required: pass -D${setting}=https://...")
    elseif(NOT "${${setting}}" MATCHES "${secure}" AND NOT "${${setting}}" MATCHES "${loopback}")
        message(FATAL_ERROR "${setting} must be HTTPS unless it is loopback, and an origin has no path: ${${setting}}")
    endif()
endfunction()

require_address(DAGANGORA_SERVICE_ORIGIN "")
require_address(DAGANGORA_SITE_ORIGIN "")
require_address(DAGANGORA_CHAT_PREFIX "/[^\"\\\\ ]*")
