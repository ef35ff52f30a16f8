# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (the posix thread model, which
# std::thread and std::mutex need).
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/windows-x64.cmake -DGUTTERBITE_WINDOWS_PREFIXES="A;B" ...
# GUTTERBITE_WINDOWS_PREFIXES lists the install folders of the cross-built libraries
# (scripts/build-windows makes them); the environment variable of that name serves too.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(GUTTERBITE_WINDOWS_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${GUTTERBITE_WINDOWS_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${GUTTERBITE_WINDOWS_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${GUTTERBITE_WINDOWS_TRIPLE}-windres)

if(NOT GUTTERBITE_WINDOWS_PREFIXES AND DEFINED ENV{GUTTERBITE_WINDOWS_PREFIXES})
  set(GUTTERBITE_WINDOWS_PREFIXES "$ENV{GUTTERBITE_WINDOWS_PREFIXES}")
endif()
set(GUTTERBITE_WINDOWS_PREFIXES "${GUTTERBITE_WINDOWS_PREFIXES}" CACHE STRING
    "Install folders of the cross-built libraries")
# The checks CMake compiles on the way read this file again without the cache.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES GUTTERBITE_WINDOWS_PREFIXES)

# Libraries, headers and packages come only from the MinGW-w64 tree and the cross-built
# prefixes, never from the build machine's own /usr; programs run on the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${GUTTERBITE_WINDOWS_TRIPLE} ${GUTTERBITE_WINDOWS_PREFIXES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
