# The schedule screen on the suite stand-in, headless.
if(TARGET zentro_schedule_screen)
  find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
  zentro_add_test(schedule_screen_tests
    SOURCES
      ScheduleWorld.cpp
      screen_fixture.cpp
      screen_selection_test.cpp
      screen_search_test.cpp
      screen_filter_test.cpp
      screen_moves_test.cpp
      screen_colours_test.cpp
      screen_wiring_checks_test.cpp
      screen_wiring_detail_test.cpp
      screen_closing_test.cpp
      closing_services_fixture.cpp
      screen_window_size_test.cpp
      screen_languages_test.cpp
      screen_print_test.cpp
      screen_print_layouts_cd_test.cpp
      screen_print_layout_f_test.cpp
      screen_notices_test.cpp
      screen_monitoring_test.cpp
      screen_shown_day_test.cpp
    LIBS zentro_schedule_screen zentro_suite zentro_fakes zentro_ui_testing Qt6::Widgets Qt6::Test)
endif()
