# The suites' hang guards, from one setting: PRVKY_POMALOST, how many times
# longer than on a quiet machine of four cores or more the work may take
# here (cmake/pomalost measures it as the build is configured; set it, on
# the command line or in the environment, to take another). A test has it
# in its environment, or (the GoogleTest suites, whose tests CTest finds
# only as it runs them) in the build tree's pomalost.txt, for its own
# waits; CTest's limits are scaled by it here. And the machine's cores, as CTest's resource "cpu",
# so that heavy tests take turns where there are few (RESOURCE_GROUPS).
# Included before include(CTest).

if(NOT DEFINED PRVKY_POMALOST OR PRVKY_POMALOST STREQUAL "")
  execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/pomalost OUTPUT_VARIABLE PRVKY_POMALOST
    OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE vysledek)
  if(NOT vysledek EQUAL 0)
    message(FATAL_ERROR "cmake/pomalost failed (${vysledek})")
  endif()
endif()
if(NOT PRVKY_POMALOST MATCHES "^[1-9][0-9]*$")
  message(FATAL_ERROR "PRVKY_POMALOST='${PRVKY_POMALOST}' is no whole number of 1 or more")
endif()
execute_process(COMMAND nproc OUTPUT_VARIABLE PRVKY_JADER OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE vysledek)
if(NOT vysledek EQUAL 0 OR NOT PRVKY_JADER MATCHES "^[1-9][0-9]*$")
  cmake_host_system_information(RESULT PRVKY_JADER QUERY NUMBER_OF_LOGICAL_CORES)
endif()
message(STATUS "Hang guards: ${PRVKY_POMALOST} times those of a quiet machine; ${PRVKY_JADER} cores")
set(PRVKY_POMALOST_SOUBOR ${CMAKE_BINARY_DIR}/pomalost.txt)
file(WRITE ${PRVKY_POMALOST_SOUBOR} "${PRVKY_POMALOST}\n")

# `sekundy` on a quiet machine, here.
function(prvky_limit sekundy vysledek)
  math(EXPR x "${sekundy} * ${PRVKY_POMALOST}")
  set(${vysledek} ${x} PARENT_SCOPE)
endfunction()

# A test with no TIMEOUT of its own: ten minutes on a quiet machine, twice
# that when the programs run under an emulator.
if(CMAKE_CROSSCOMPILING_EMULATOR)
  prvky_limit(1200 DART_TESTING_TIMEOUT)
else()
  prvky_limit(600 DART_TESTING_TIMEOUT)
endif()

# The cores as a resource, one slot each.
set(CTEST_RESOURCE_SPEC_FILE ${CMAKE_BINARY_DIR}/zdroje.json)
file(WRITE ${CTEST_RESOURCE_SPEC_FILE}
  "{\"version\": {\"major\": 1, \"minor\": 0}, \"local\": [{\"cpu\": [{\"id\": \"0\", \"slots\": ${PRVKY_JADER}}]}]}\n")
