# The schedule's report datasets, layout choice and listings.
if(NOT TARGET zentro_schedule_reports)
  return()
endif()
zentro_add_test(schedule_reports_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ScheduleWorld.cpp ${CMAKE_CURRENT_LIST_DIR}/schedule_reports_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/schedule_reports_layouts_cd_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/schedule_report_layout_f_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/schedule_notices_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/schedule_report_geometry_test.cpp
  LIBS zentro_schedule_reports zentro_suite zentro_report_test_support zentro_ui_testing)
