zentro_add_test(test_corvane_api
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CorvaneWorld.cpp
    ${CMAKE_CURRENT_LIST_DIR}/corvane_retorno_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/corvane_calls_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/corvane_bodies_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/corvane_registry_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/schedule/ScheduleWorld.cpp
  LIBS zentro_corvane zentro_fakes zentro_suite)
