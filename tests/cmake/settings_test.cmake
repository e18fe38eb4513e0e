cmake_minimum_required(VERSION 3.25)

# Runs the settings with one of them replaced, and compares the outcome: "accepted", or a part of the refusal.
function(expect outcome setting value)
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -DDAGANGORA_SERVICE_ORIGIN=https://service.test -DDAGANGORA_SITE_ORIGIN=https://site.test
                -DDAGANGORA_CHAT_PREFIX=https://chat.test/ "-DDAGANGORA_${setting}=${value}"
                -P "${CMAKE_CURRENT_LIST_DIR}/../../cmake/settings.cmake"
        RESULT_VARIABLE failed ERROR_VARIABLE said)
    if(NOT failed)
        set(said accepted)
    endif()
    if(NOT said MATCHES "${outcome}")
        message(SEND_ERROR "${setting}=${value}: expected \"${outcome}\", got: ${said}")
    endif()
endfunction()

expect(accepted SERVICE_ORIGIN https://service.test:8443)
expect(accepted SERVICE_ORIGIN http://127.0.0.1:8470)
expect(accepted SERVICE_ORIGIN http://localhost)
expect("is required" SERVICE_ORIGIN "")
expect("must be HTTPS" SERVICE_ORIGIN http://service.test)
expect("must be HTTPS" SERVICE_ORIGIN http://127.0.0.1.service.test)
expect("must be HTTPS" SERVICE_ORIGIN http://localhost@service.test)
expect("must be HTTPS" SERVICE_ORIGIN https://service.test/v1)
expect("must be HTTPS" SITE_ORIGIN http://site.test)
expect("must be HTTPS" CHAT_PREFIX http://chat.test/)
