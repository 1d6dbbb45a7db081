# The lot detail window and its pen commands on the suite stand-in, headless.
if(TARGET zentro_schedule_detail)
  find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
  zentro_add_test(lot_detail_tests
    SOURCES
      ${CMAKE_CURRENT_LIST_DIR}/ScheduleWorld.cpp
      ${CMAKE_CURRENT_LIST_DIR}/lot_detail_fixture.cpp
      ${CMAKE_CURRENT_LIST_DIR}/lot_detail_pens_test.cpp
      ${CMAKE_CURRENT_LIST_DIR}/lot_detail_window_test.cpp
      ${CMAKE_CURRENT_LIST_DIR}/lot_detail_search_test.cpp
      ${CMAKE_CURRENT_LIST_DIR}/lot_detail_grids_test.cpp
    LIBS zentro_schedule_detail zentro_suite zentro_ui_testing Qt6::Widgets Qt6::Test)
endif()
