# Closing and reopening a day's schedule, by the command the screen and the command line share.
zentro_add_test(schedule_closing_tests
  SOURCES
    ScheduleWorld.cpp
    closing_command_test.cpp
  LIBS zentro_schedule zentro_suite zentro_ui_testing)

# The same against the fakes of the outside services, with the real clients.
zentro_add_test(schedule_closing_services_tests
  SOURCES
    ScheduleWorld.cpp
    closing_services_fixture.cpp
    closing_services_test.cpp
  LIBS zentro_schedule zentro_suite zentro_fakes zentro_ui_testing)
