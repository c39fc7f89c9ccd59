# Run after a Qt Test program is built (cmake -P): asks it for its data rows
# (-datatags) and writes one ctest case per row, or per function where a
# function has none, into OUTPUT. Each case runs the program with that one
# function:row argument, which Qt Test refuses when the row does not exist.
#
# In: PROGRAM, TEST_NAME, OUTPUT, LABELS, TIMEOUT.
set(ENV{QT_QPA_PLATFORM} offscreen)
# Listing the rows is no test of its own: leaks at exit are left to the cases.
set(ENV{ASAN_OPTIONS} detect_leaks=0)
execute_process(COMMAND "${PROGRAM}" -datatags
                OUTPUT_VARIABLE listing
                ERROR_VARIABLE errors
                RESULT_VARIABLE result
                TIMEOUT 120)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} -datatags failed (${result}):\n${errors}")
endif()

string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(cases "")
set(count 0)
foreach(line IN LISTS lines)
    # "<Class> <function>[ <row>]"; the class and the function have no spaces.
    if(NOT line MATCHES "^([^ ]+) ([^ ]+)( (.*))?$")
        continue()
    endif()
    set(function "${CMAKE_MATCH_2}")
    set(row "${CMAKE_MATCH_4}")
    # The slots that frame the test functions are no cases of their own.
    if(function MATCHES "^(initTestCase|cleanupTestCase|init|cleanup)(_data)?$")
        continue()
    endif()
    if(row STREQUAL "")
        set(selector "${function}")
    else()
        set(selector "${function}:${row}")
    endif()
    set(case "${TEST_NAME}/${selector}")
    string(APPEND cases
        "add_test([==[${case}]==] [==[${PROGRAM}]==] [==[${selector}]==])\n"
        "set_tests_properties([==[${case}]==] PROPERTIES\n"
        "    ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT ${TIMEOUT}\n"
        "    LABELS [==[${LABELS}]==])\n")
    math(EXPR count "${count} + 1")
endforeach()
if(count EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} -datatags listed no test function:\n${listing}")
endif()
file(WRITE "${OUTPUT}" "${cases}")
