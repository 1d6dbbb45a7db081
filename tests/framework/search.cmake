find_package(Qt6 REQUIRED COMPONENTS Widgets Test)

# Tests of the global search dialogs.
add_library(zentro_search_test_support STATIC ${CMAKE_CURRENT_LIST_DIR}/search_support.cpp)
target_include_directories(zentro_search_test_support PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(zentro_search_test_support
  PUBLIC zentro_framework zentro_suite zentro_ui_testing GTest::gtest)

zentro_add_test(test_search_sql
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/search_sql_test.cpp
  LIBS zentro_framework)
zentro_add_test(test_search_dialog5
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/search_dialog5_test.cpp
  LIBS zentro_search_test_support Qt6::Test)
zentro_add_test(test_search_variants
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/search_variants_test.cpp
  LIBS zentro_search_test_support Qt6::Test)
