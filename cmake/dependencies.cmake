find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Network)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(Threads REQUIRED)
find_path(BOOST_INCLUDE_DIR boost/multiprecision/cpp_int.hpp REQUIRED)
include_directories(SYSTEM "${BOOST_INCLUDE_DIR}")

# SQLCipher serves both files. With plain SQLite linked too, a key would be silently ignored.
find_path(SQLCIPHER_INCLUDE_DIR sqlcipher/sqlite3.h REQUIRED)
find_library(SQLCIPHER_LIBRARY sqlcipher REQUIRED)
add_library(sqlcipher INTERFACE IMPORTED GLOBAL)
target_include_directories(sqlcipher INTERFACE "${SQLCIPHER_INCLUDE_DIR}")
target_link_libraries(sqlcipher INTERFACE "${SQLCIPHER_LIBRARY}" OpenSSL::Crypto)
