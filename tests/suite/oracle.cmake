# Tests of the Oracle built-ins, the dialect adapter and the suite driver.
zentro_add_test(oracle_functions_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/oracle_null_functions_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/oracle_text_functions_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/oracle_number_functions_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/oracle_conversion_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/oracle_session_functions_test.cpp
  LIBS zentro_suite)

zentro_add_test(dialect_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/dialect_statement_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialect_block_test.cpp
  LIBS zentro_suite)

zentro_add_test(suite_driver_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/suite_driver_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/suite_driver_statements_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/suite_driver_oracle_rules_test.cpp
  LIBS zentro_suite)
