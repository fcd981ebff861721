# Test programs of GoogleTest cases; CTest runs each case as a test of its own, named after it,
# and on the Windows build under Wine (the toolchain's cross-compiling emulator).
include(GoogleTest)

# The Wine servers and the X display that the tests share under Wine: up before the first of
# them, down after the last.
if(WIN32)
  add_test(NAME wine_session_start
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/wine-session.sh start)
  add_test(NAME wine_session_stop
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/wine-session.sh stop)
  set_tests_properties(wine_session_start PROPERTIES FIXTURES_SETUP wine_session
    ENVIRONMENT "BROVANE_BUILD_DIR=${CMAKE_BINARY_DIR}")
  set_tests_properties(wine_session_stop PROPERTIES FIXTURES_CLEANUP wine_session
    ENVIRONMENT "BROVANE_BUILD_DIR=${CMAKE_BINARY_DIR}")
endif()

# brovane_add_test(NAME SOURCES ... [LIBRARIES ...] [RESOURCES manifest ...] [LOCKS lock ...]
#                  [LABELS label ...] [ENVIRONMENT VAR=value ...] [WINDOWS])
# WINDOWS: the cases show real windows, which Wine puts on the session's display, one program
# at a time.
# LABELS: labels of every case (a preset may run only the cases of a label).
# LOCKS: resources that the cases share with other programs' cases, which then take turns.
# The cases of one program take turns as well: they share its headless registry file.
function(brovane_add_test name)
  cmake_parse_arguments(ARG "WINDOWS" "" "SOURCES;LIBRARIES;RESOURCES;LOCKS;LABELS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  brovane_warnings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gmock_main)
  foreach(manifest IN LISTS ARG_RESOURCES)
    brovane_embed_resources(${name} ${manifest})
  endforeach()
  set(fixtures "")
  if(WIN32)
    set(fixtures wine_session)
  endif()
  if(WIN32 AND ARG_WINDOWS)
    set_target_properties(${name} PROPERTIES
      CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/cmake/wine-xvfb-run.sh)
    # One desktop holds the focus, the capture, the pointer and the open menu for every program
    # on it: programs that show windows take turns.
    list(APPEND ARG_LOCKS wine-desktop)
  endif()
  gtest_discover_tests(${name}
    EXTRA_ARGS --gtest_brief=1
    TEST_PREFIX "${name}."
    NO_PRETTY_VALUES
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120)
  # The discovery takes no list-valued properties: they are set on the cases it found, from a
  # script that CTest reads after it.
  set(environment "BROVANE_BUILD_DIR=${CMAKE_BINARY_DIR}"
                  "BROVANE_HEADLESS_DIR=${CMAKE_CURRENT_BINARY_DIR}/${name}.home" ${ARG_ENVIRONMENT})
  set(properties_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_properties.cmake)
  file(WRITE ${properties_file} "if(${name}_TESTS)
  set_tests_properties(\${${name}_TESTS} PROPERTIES
    ENVIRONMENT \"${environment}\"
    TIMEOUT 600
    RESOURCE_LOCK \"${name};${ARG_LOCKS}\"
    FIXTURES_REQUIRED \"${fixtures}\"
    LABELS \"${ARG_LABELS}\")
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${properties_file})
endfunction()
