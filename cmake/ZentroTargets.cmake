# zentro_add_test(NAME SOURCES files... LIBS targets...)
# One test program per concern; each GoogleTest case becomes a ctest test.
# Tests run headless and never leave loopback.
function(zentro_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZENTRO_TEST=1"
    DISCOVERY_TIMEOUT 60)
endfunction()

# zentro_add_bench(NAME SOURCES files... LIBS targets...)
function(zentro_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
  set_property(GLOBAL APPEND PROPERTY ZENTRO_BENCH_PROGRAMS ${name})
endfunction()
