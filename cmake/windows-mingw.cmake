# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (posix threads).
#
# Used twice: by scripts/build-qt-windows.sh for Qt itself, and by the
# `windows` preset for the program, where ARITHMISI_WINDOWS_QT names the Qt
# that script installed (its `windows` folder) and ARITHMISI_HOST_QT the host
# tools of the same Qt version.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${_mingw}-windres)
set(CMAKE_AR ${_mingw}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${_mingw}-gcc-ranlib-posix CACHE FILEPATH "")

set(CMAKE_FIND_ROOT_PATH /usr/${_mingw})
if(ARITHMISI_WINDOWS_QT)
    list(APPEND CMAKE_FIND_ROOT_PATH "${ARITHMISI_WINDOWS_QT}")
endif()
# Programs from the build machine, libraries and headers from the target only.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
