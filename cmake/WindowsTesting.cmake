# The tests of the Windows build run under Wine, in a Wine prefix of the
# build's own (tests/windows/wine.sh makes it), with Qt's DLLs and the
# compiler's found where they were installed. GoogleTest comes from Debian's
# sources of it (libgtest-dev), built here with the cross compiler.
include_guard(GLOBAL)

set(ARITHMISI_WINE_PREFIX "${PROJECT_BINARY_DIR}/wine")
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE _runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
                OUTPUT_VARIABLE _pthreads OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(_runtime "${_runtime}" DIRECTORY)
get_filename_component(_pthreads "${_pthreads}" DIRECTORY)
# The folders where Windows finds the DLLs, separated by colons.
set(ARITHMISI_WINDOWS_DLL_PATH "${ARITHMISI_WINDOWS_QT}/windows/bin:${_runtime}:${_pthreads}")
set(ARITHMISI_WINE "${PROJECT_SOURCE_DIR}/tests/windows/wine.sh")
set(CMAKE_CROSSCOMPILING_EMULATOR
    ${ARITHMISI_WINE} ${ARITHMISI_WINE_PREFIX} ${ARITHMISI_WINDOWS_DLL_PATH})

if(NOT TARGET GTest::gtest_main)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest "${PROJECT_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
    # Built as its makers build it, without this project's warnings.
    set_property(TARGET gtest gtest_main PROPERTY COMPILE_OPTIONS "")
endif()
