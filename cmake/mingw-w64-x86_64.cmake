# Cross-builds the Windows command (cfgxlate.exe, 64-bit) on Linux with
# MinGW-w64:
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCFGXLATE_TESTS=OFF
#   cmake --build build-windows --target cfgxlate
# Debian and Ubuntu: apt-get install g++-mingw-w64-x86-64.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CFGXLATE_MINGW_PREFIX x86_64-w64-mingw32)
# The win32 thread model needs no pthread DLL; take it when installed.
find_program(CMAKE_CXX_COMPILER NAMES ${CFGXLATE_MINGW_PREFIX}-g++-win32 ${CFGXLATE_MINGW_PREFIX}-g++ REQUIRED)
find_program(CMAKE_C_COMPILER NAMES ${CFGXLATE_MINGW_PREFIX}-gcc-win32 ${CFGXLATE_MINGW_PREFIX}-gcc)
find_program(CMAKE_RC_COMPILER NAMES ${CFGXLATE_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${CFGXLATE_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
