# One CTest test per test program; on the Windows build CTest runs it under Wine
# (the toolchain's cross-compiling emulator).
function(brovane_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;RESOURCES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  brovane_warnings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gmock_main)
  foreach(manifest IN LISTS ARG_RESOURCES)
    brovane_embed_resources(${name} ${manifest})
  endforeach()
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "BROVANE_BUILD_DIR=${CMAKE_BINARY_DIR};BROVANE_HEADLESS_DIR=${CMAKE_CURRENT_BINARY_DIR}/${name}.home"
    TIMEOUT 600)
endfunction()
