# Cross-compiles for 64-bit Windows with Debian's mingw-w64 compilers (the posix-thread ones, which C++'s threads need).
# ZUMIS_WINDOWS_PREFIXES lists the folders with the libraries built for Windows; scripts/windows sets it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLE}-windres)

if(NOT ZUMIS_WINDOWS_PREFIXES AND DEFINED ENV{ZUMIS_WINDOWS_PREFIXES})
    set(ZUMIS_WINDOWS_PREFIXES "$ENV{ZUMIS_WINDOWS_PREFIXES}")
endif()
string(REPLACE ":" ";" ZUMIS_WINDOWS_PREFIXES "${ZUMIS_WINDOWS_PREFIXES}")
# The checks that compile a test program read this file again; they must see the same folders.
set(ENV{ZUMIS_WINDOWS_PREFIXES} "${ZUMIS_WINDOWS_PREFIXES}")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZUMIS_WINDOWS_PREFIXES)

set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLE} ${ZUMIS_WINDOWS_PREFIXES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads the Windows libraries' files only.
set(pkg_config_path)
foreach(prefix ${ZUMIS_WINDOWS_PREFIXES})
    list(APPEND pkg_config_path ${prefix}/lib/pkgconfig)
endforeach()
string(REPLACE ";" ":" pkg_config_path "${pkg_config_path}")
set(ENV{PKG_CONFIG_LIBDIR} "${pkg_config_path}")
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

# Qt's code generators (moc, rcc, uic) come from the build host's own Qt of the same version.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

# Libraries that the project names without a CMake package (zint, boost's headers) are found in the same folders.
foreach(prefix ${ZUMIS_WINDOWS_PREFIXES})
    if(IS_DIRECTORY ${prefix}/include)
        list(APPEND CMAKE_C_STANDARD_INCLUDE_DIRECTORIES ${prefix}/include)
        list(APPEND CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES ${prefix}/include)
    endif()
    foreach(kind EXE SHARED MODULE)
        string(APPEND CMAKE_${kind}_LINKER_FLAGS_INIT " -L${prefix}/lib")
    endforeach()
endforeach()
