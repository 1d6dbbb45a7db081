# The error window and the accounting-inconsistency list, on an in-memory stand-in of
# the suite's database.
find_package(Qt6 REQUIRED COMPONENTS Test)
add_library(zentro_error_window_test_support STATIC
  ${CMAKE_CURRENT_LIST_DIR}/error_test_support.cpp)
target_include_directories(zentro_error_window_test_support PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(zentro_error_window_test_support
  PUBLIC zentro_session zentro_suite zentro_ui_testing GTest::gtest)

zentro_add_test(test_session_error_window
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/error_window_test.cpp
  LIBS zentro_error_window_test_support Qt6::Test)
zentro_add_test(test_session_error_inconsistency
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/error_inconsistency_test.cpp
  LIBS zentro_error_window_test_support Qt6::Test)
zentro_add_test(test_session_error_clipboard
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/error_clipboard_text_test.cpp
  LIBS zentro_session)
