# The record detail base: save and delete transactions, the window and its commands.
zentro_add_test(detail_base_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/detail_fixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/detail_save_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/detail_close_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/detail_commands_test.cpp
  LIBS zentro_framework zentro_suite zentro_ui_testing Qt6::Test)
