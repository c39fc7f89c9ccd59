# The version (project() in the top CMakeLists.txt) and the day it was
# released (ARITHMISI_RELEASE_DATE, YYYY-MM-DD, set there beside it) are
# written once; everything that shows them takes them from the variables set
# here: the start screen's credits (pictures/), the software-centre entry,
# the changelog and the manual page (packaging/).
#
#   ARITHMISI_SHORT_VERSION    "1.0": major.minor, as the credits show it
#   ARITHMISI_RELEASE_MONTH    "December 2026", for the manual page
#   ARITHMISI_RELEASE_RFC2822  "Tue, 22 Dec 2026 12:00:00 +0000", for the changelog
include_guard(GLOBAL)

set(ARITHMISI_SHORT_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")

if(NOT ARITHMISI_RELEASE_DATE MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "ARITHMISI_RELEASE_DATE must be YYYY-MM-DD, not '${ARITHMISI_RELEASE_DATE}'")
endif()
set(_y ${CMAKE_MATCH_1})
math(EXPR _m "1${CMAKE_MATCH_2} - 100")
math(EXPR _d "1${CMAKE_MATCH_3} - 100")

# Days since 1970-01-01 of a day of the proleptic Gregorian calendar.
if(_m LESS_EQUAL 2)
    math(EXPR _y "${_y} - 1")
endif()
math(EXPR _era "${_y} / 400")
math(EXPR _yoe "${_y} - ${_era} * 400")
if(_m GREATER 2)
    math(EXPR _mp "${_m} - 3")
else()
    math(EXPR _mp "${_m} + 9")
endif()
math(EXPR _doy "(153 * ${_mp} + 2) / 5 + ${_d} - 1")
math(EXPR _doe "${_yoe} * 365 + ${_yoe} / 4 - ${_yoe} / 100 + ${_doy}")
math(EXPR _days "${_era} * 146097 + ${_doe} - 719468")

# string(TIMESTAMP) formats SOURCE_DATE_EPOCH where it is set: noon of the day.
set(_saved "$ENV{SOURCE_DATE_EPOCH}")
math(EXPR _noon "${_days} * 86400 + 43200")
set(ENV{SOURCE_DATE_EPOCH} ${_noon})
string(TIMESTAMP ARITHMISI_RELEASE_RFC2822 "%a, %d %b %Y 12:00:00 +0000" UTC)
string(TIMESTAMP ARITHMISI_RELEASE_MONTH "%B %Y" UTC)
string(TIMESTAMP _check "%Y-%m-%d" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${_saved}")
if(NOT _check STREQUAL ARITHMISI_RELEASE_DATE)
    message(FATAL_ERROR "release date ${ARITHMISI_RELEASE_DATE} came out as ${_check}")
endif()
