# The journal that keeps the rows written in autonomous transactions through a crash.
target_sources(zentro_suite PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AutonomousJournal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AutonomousJournalFold.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JournalRecords.cpp
)
