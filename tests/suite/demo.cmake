# The demo-data generator of the suite's database stand-in.
zentro_add_test(suite_demo_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/demo_generation_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/demo_integrity_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/demo_plant_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/demo_days_test.cpp
  LIBS zentro_suite)
