# The tests of the Windows build run under Wine (tests/windows/wine.sh), with
# Qt's DLLs and the compiler's found where they were installed. GoogleTest comes from Debian's
# sources of it (libgtest-dev), built here with the cross compiler.
include_guard(GLOBAL)

set(ARITHMISI_WINE_FOLDER "${PROJECT_BINARY_DIR}/wine")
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
    ${ARITHMISI_WINE} ${ARITHMISI_WINE_FOLDER} ${ARITHMISI_WINDOWS_DLL_PATH})

# One Wine session for each run of the tests (a fresh prefix, its Wine
# server, an X server): the first test starts it, the last ends it, and every
# test of a Windows program needs it, however the run picks its tests.
set(_session ${PROJECT_SOURCE_DIR}/tests/windows/wine_session.sh)
add_test(NAME wine_session_start COMMAND ${_session} start ${ARITHMISI_WINE_FOLDER}/session)
add_test(NAME wine_session_end COMMAND ${_session} end ${ARITHMISI_WINE_FOLDER}/session)
set_tests_properties(wine_session_start PROPERTIES FIXTURES_SETUP wine TIMEOUT 180)
set_tests_properties(wine_session_end PROPERTIES FIXTURES_CLEANUP wine TIMEOUT 60)
set(ARITHMISI_TEST_PROPERTIES FIXTURES_REQUIRED wine)

if(NOT TARGET GTest::gtest_main)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest "${PROJECT_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
    # Built as its makers build it, without this project's warnings.
    set_property(TARGET gtest gtest_main PROPERTY COMPILE_OPTIONS "")
endif()
