zentro_add_test(ecotrace_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/EcoTraceWorld.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ecotrace_barcode_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ecotrace_conversion_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ecotrace_log_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ecotrace_registry_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ecotrace_schedule_body_test.cpp
  LIBS zentro_ecotrace zentro_suite)
