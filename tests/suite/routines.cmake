# Tests of the suite's stored routines.
zentro_add_test(suite_routines_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/routines_catalog_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/routines_session_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/routines_conversion_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/routines_error_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/routines_lot_text_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/routines_schedule_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/routines_lot_number_price_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/routines_export_log_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/routines_statement_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/routines_statement_cache_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/routines_busy_test.cpp
  LIBS zentro_suite)
