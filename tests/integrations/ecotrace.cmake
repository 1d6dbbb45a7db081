zentro_add_test(ecotrace_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/EcoTraceWorld.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ecotrace_barcode_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ecotrace_conversion_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ecotrace_log_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ecotrace_registry_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ecotrace_schedule_body_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/json_text_writer_test.cpp
  LIBS zentro_ecotrace zentro_suite)

zentro_add_test(ecotrace_client_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/EcoTraceWorld.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EcoTraceClientFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ecotrace_operations_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ecotrace_retry_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ecotrace_token_test.cpp
  LIBS zentro_ecotrace zentro_suite zentro_fakes)

zentro_add_test(ecotrace_schedule_send_tests
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/schedule/ScheduleWorld.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ecotrace_schedule_send_test.cpp
  LIBS zentro_ecotrace zentro_schedule zentro_suite zentro_fakes)
