find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets PrintSupport Network SerialPort Svg Sql)
find_path(BOOST_INCLUDE_DIR boost/stacktrace.hpp REQUIRED)
set_source_files_properties(platform/core/stack_trace.cpp PROPERTIES INCLUDE_DIRECTORIES ${BOOST_INCLUDE_DIR})
find_package(PkgConfig REQUIRED)
pkg_check_modules(sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(xlsxwriter REQUIRED IMPORTED_TARGET xlsxwriter)
pkg_check_modules(zip REQUIRED IMPORTED_TARGET libzip)

find_path(FIREBIRD_INCLUDE_DIR firebird/Interface.h REQUIRED)
find_library(FIREBIRD_LIBRARY NAMES fbclient fbclient_ms REQUIRED)
add_library(Firebird::client UNKNOWN IMPORTED)
set_target_properties(Firebird::client PROPERTIES
    IMPORTED_LOCATION ${FIREBIRD_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${FIREBIRD_INCLUDE_DIR})

# The embedded engine needs its own copy of the character-set module.
get_filename_component(FIREBIRD_LIBRARY_DIR ${FIREBIRD_LIBRARY} DIRECTORY)
find_file(FIREBIRD_INTL_MODULE libfbintl.so PATHS ${FIREBIRD_LIBRARY_DIR}/firebird/3.0/intl)
if(FIREBIRD_INTL_MODULE)
    set_source_files_properties(platform/db/engine.cpp PROPERTIES SKIP_PRECOMPILE_HEADERS ON
        COMPILE_DEFINITIONS FIREBIRD_INTL_MODULE="${FIREBIRD_INTL_MODULE}")
endif()

find_program(CCACHE ccache)
if(CCACHE AND CMAKE_HOST_UNIX)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD AND CMAKE_SYSTEM_NAME STREQUAL Linux)
    add_link_options(-fuse-ld=mold)
endif()
