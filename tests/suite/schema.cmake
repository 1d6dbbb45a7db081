# Schema, opening, sequences and session state of the suite's database stand-in.
zentro_add_test(suite_schema_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/schema_open_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/schema_sequence_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/schema_session_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/schema_statements_test.cpp
  LIBS zentro_suite)

# The module's own statements, through the driver's adaptation, against the schema.
if(TARGET zentro_schedule)
  zentro_add_test(suite_schema_module_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/schema_module_statements_test.cpp
    LIBS zentro_suite zentro_schedule)
endif()
