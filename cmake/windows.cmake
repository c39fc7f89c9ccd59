# The toolchain of the `windows` preset: the program for 64-bit Windows,
# cross-compiled with MinGW-w64 against the Qt that
# scripts/build-qt-windows.sh built from Debian's sources, its tests run
# under Wine (tests/windows/wine.sh).
if(NOT ARITHMISI_WINDOWS_QT)
    execute_process(
        COMMAND "${CMAKE_CURRENT_LIST_DIR}/../scripts/build-qt-windows.sh" --print
        OUTPUT_VARIABLE ARITHMISI_WINDOWS_QT OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    set(ARITHMISI_WINDOWS_QT "${ARITHMISI_WINDOWS_QT}" CACHE PATH
        "Where scripts/build-qt-windows.sh installed Qt for Windows")
endif()
if(NOT EXISTS "${ARITHMISI_WINDOWS_QT}/.complete")
    message(FATAL_ERROR
        "No Qt for Windows in ${ARITHMISI_WINDOWS_QT}: run scripts/build-qt-windows.sh first")
endif()
# Qt's own toolchain file: the host tools, Qt's place, and the compiler's
# toolchain (cmake/windows-mingw.cmake, as the Qt build kept it).
include("${ARITHMISI_WINDOWS_QT}/windows/lib/cmake/Qt6/qt.toolchain.cmake")
