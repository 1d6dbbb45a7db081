zentro_add_test(schedule_monitoring_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/../integrations/NicePlanetWorld.cpp
    ${CMAKE_CURRENT_LIST_DIR}/monitoring_command_test.cpp
  LIBS zentro_schedule zentro_niceplanet zentro_fakes zentro_suite zentro_ui_testing)
