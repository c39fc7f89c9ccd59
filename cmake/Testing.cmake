# How a test of this project is declared. Every test names its files and its
# labels here, so that a file left out or misspelled stops the configure step
# and every test can be picked by label:
#
#   core       plain C++ without a window: the conversion core, start-up
#   gui        one window, in-process, on the offscreen platform
#   desktop    the whole program or all its windows, as a desktop sees them
#   slow       tests that take long (long walks, huge entries): own label
#   packaging  installing and packaging
#   screenreader  the real screen reader speaking the real program
#   known_fault   fails on a fault that is known and not mended yet; CI leaves it out
#
# The fast loop (core and window tests, not the slow ones) is
# `cmake --preset fast && cmake --build --preset fast && ctest --preset fast`
# (a tree of its own with the libraries shared); `fast_tests` builds
# what it runs.
include_guard(GLOBAL)

# ARITHMISI_TEST_PROPERTIES: what a build adds to every test of its programs
# (the Windows build: the Wine session they run in, cmake/WindowsTesting.cmake).

set(ARITHMISI_TEST_LABELS core gui desktop slow packaging screenreader known_fault)

# The windows' descriptions as the build writes them (tests/CMakeLists.txt):
# every script test finds them through this variable of its environment.
set(ARITHMISI_WINDOW_DESIGNS ${PROJECT_BINARY_DIR}/tests/window_designs.json)

# Everything the fast loop runs; tests with the core or gui label join it,
# unless they are also slow.
if(NOT TARGET fast_tests)
    add_custom_target(fast_tests)
endif()

function(_arithmisi_test_labels test_name labels)
    if(NOT labels)
        message(FATAL_ERROR "test ${test_name}: give it LABELS (${ARITHMISI_TEST_LABELS})")
    endif()
    foreach(label IN LISTS labels)
        if(NOT label IN_LIST ARITHMISI_TEST_LABELS)
            message(FATAL_ERROR
                "test ${test_name}: unknown label '${label}' (known: ${ARITHMISI_TEST_LABELS})")
        endif()
    endforeach()
endfunction()

# Stops the configure step when a listed file is missing.
function(_arithmisi_files_exist test_name)
    foreach(file IN LISTS ARGN)
        if(IS_ABSOLUTE "${file}")
            set(path "${file}")
        else()
            set(path "${CMAKE_CURRENT_SOURCE_DIR}/${file}")
        endif()
        if(NOT EXISTS "${path}")
            message(FATAL_ERROR "test ${test_name}: no file ${path}")
        endif()
    endforeach()
endfunction()

# Where no run has measured them yet (a fresh build), ctest starts the tests
# in descending COST: the long ones first, so that the short ones fill in
# beside them. A test may give its own (COST <seconds>, roughly its time
# alone on two cores); otherwise the slow ones count 8 and those of the whole
# program 3. After a first run, Testing/Temporary/CTestCostData.txt takes over.
function(_arithmisi_cost test_name labels cost)
    if(cost)
        set_tests_properties(${test_name} PROPERTIES COST ${cost})
    elseif("slow" IN_LIST labels)
        set_tests_properties(${test_name} PROPERTIES COST 8)
    elseif("desktop" IN_LIST labels OR "packaging" IN_LIST labels)
        set_tests_properties(${test_name} PROPERTIES COST 3)
    endif()
endfunction()

function(_arithmisi_join_fast target labels)
    if(("core" IN_LIST labels OR "gui" IN_LIST labels) AND NOT "slow" IN_LIST labels)
        add_dependencies(fast_tests ${target})
    endif()
endfunction()

# add_gui_test(<name> SOURCES <file>... LABELS <label>...
#              [LIBRARIES <target>...] [TIMEOUT <seconds>] [COST <seconds>]
#              [ONE_CASE_PER_ROW] [STANDALONE])
#
# A Qt Test program on the offscreen platform, linked with the shared GUI
# test support (a STANDALONE one only with Qt Test and its LIBRARIES). With ONE_CASE_PER_ROW every
# data row of every test function (every function, where it has no rows)
# becomes a ctest case of its own, found in the built program after each
# build, so that its rows run in parallel; the cases are named
# <name>/<function> or <name>/<function>:<row>.
function(add_gui_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "ONE_CASE_PER_ROW;STANDALONE" "TIMEOUT;COST"
                          "SOURCES;LABELS;LIBRARIES")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "add_gui_test(${name}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
    endif()
    if(NOT arg_SOURCES)
        message(FATAL_ERROR "add_gui_test(${name}): give it SOURCES")
    endif()
    _arithmisi_test_labels(${name} "${arg_LABELS}")
    _arithmisi_files_exist(${name} ${arg_SOURCES})
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 600)
    endif()

    qt_add_executable(${name} ${arg_SOURCES})
    if(arg_STANDALONE)
        set_target_properties(${name} PROPERTIES AUTOMOC ON)
        target_link_libraries(${name} PRIVATE Qt6::Test ${arg_LIBRARIES})
    else()
        target_link_libraries(${name} PRIVATE gui_test_support ${arg_LIBRARIES})
    endif()
    _arithmisi_join_fast(${name} "${arg_LABELS}")

    if(NOT arg_ONE_CASE_PER_ROW)
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${arg_TIMEOUT} LABELS "${arg_LABELS}"
            ${ARITHMISI_TEST_PROPERTIES})
        _arithmisi_cost(${name} "${arg_LABELS}" "${arg_COST}")
        return()
    endif()

    set(cases_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_cases.cmake")
    set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake")
    add_custom_command(TARGET ${name} POST_BUILD
        COMMAND ${CMAKE_COMMAND}
                -D "PROGRAM=$<TARGET_FILE:${name}>"
                -D "TEST_NAME=${name}"
                -D "OUTPUT=${cases_file}"
                -D "LABELS=${arg_LABELS}"
                -D "TIMEOUT=${arg_TIMEOUT}"
                -P "${PROJECT_SOURCE_DIR}/cmake/QtTestCases.cmake"
        BYPRODUCTS "${cases_file}"
        COMMENT "Listing the test cases of ${name}"
        VERBATIM)
    file(WRITE "${include_file}"
        "if(EXISTS \"${cases_file}\")\n"
        "    include(\"${cases_file}\")\n"
        "else()\n"
        "    add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)\n"
        "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()

# add_script_test(<name> COMMAND <command> [<arg>...] LABELS <label>...
#                 [TIMEOUT <seconds>] [COST <seconds>] [RESOURCE_LOCK <lock>...]
#                 [ENVIRONMENT <var=value>...])
#
# A test that a script, an outside tool or one of our programs runs, often
# on the real program; ARITHMISI_WINDOW_DESIGNS in its environment names the
# windows' descriptions.
function(add_script_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT;COST"
                          "COMMAND;LABELS;RESOURCE_LOCK;ENVIRONMENT")
    if(arg_UNPARSED_ARGUMENTS OR NOT arg_COMMAND)
        message(FATAL_ERROR "add_script_test(${name}): give it COMMAND and LABELS only")
    endif()
    _arithmisi_test_labels(${name} "${arg_LABELS}")
    list(GET arg_COMMAND 0 program)
    if(program MATCHES "/")
        _arithmisi_files_exist(${name} "${program}")
    endif()
    add_test(NAME ${name} COMMAND ${arg_COMMAND})
    set_tests_properties(${name} PROPERTIES LABELS "${arg_LABELS}")
    _arithmisi_cost(${name} "${arg_LABELS}" "${arg_COST}")
    if(arg_TIMEOUT)
        set_tests_properties(${name} PROPERTIES TIMEOUT ${arg_TIMEOUT})
    endif()
    if(arg_RESOURCE_LOCK)
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK "${arg_RESOURCE_LOCK}")
    endif()
    set(environment "ARITHMISI_WINDOW_DESIGNS=${ARITHMISI_WINDOW_DESIGNS}" ${arg_ENVIRONMENT})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
endfunction()

# add_core_test(<name> SOURCES <file>... [LIBRARIES <target>...])
#
# A GoogleTest program of plain C++; each of its tests is a ctest case with
# the core label.
function(add_core_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    if(arg_UNPARSED_ARGUMENTS OR NOT arg_SOURCES)
        message(FATAL_ERROR "add_core_test(${name}): give it SOURCES")
    endif()
    _arithmisi_files_exist(${name} ${arg_SOURCES})
    if(NOT TARGET GTest::gtest_main)
        find_package(GTest REQUIRED)
    endif()
    include(GoogleTest)
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} GTest::gtest_main)
    # Each case by its own name (every table of cases names its rows), not
    # followed by the bytes of its parameters.
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES LABELS core ${ARITHMISI_TEST_PROPERTIES})
    _arithmisi_join_fast(${name} core)
endfunction()
