# The checks before a lot of the schedule is stored, through the detail base's save.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
zentro_add_test(lot_checks_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ScheduleWorld.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lot_checks_fixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lot_checks_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lot_checks_store_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lot_checks_concurrency_test.cpp
  LIBS zentro_schedule zentro_framework zentro_suite zentro_ui_testing)
