# The journal of the autonomous writes and its fold at the next open.
zentro_add_test(suite_autonomous_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/autonomous_journal_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/autonomous_fold_test.cpp
  LIBS zentro_suite)
