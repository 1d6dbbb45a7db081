# The suite's stored routines, compiled into zentro_suite.
target_sources(zentro_suite PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RoutineSupport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StatementCache.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoutineCatalog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScheduleSelection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SessionRoutines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConversionRoutines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ErrorRoutines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InconsistencyRoutines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LotTextRoutines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScheduleOrderRoutines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScheduleClosingRoutines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LotNumberRoutines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LotPriceRoutines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ExportRoutines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IntegrationLogRoutines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AutonomousWrite.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LogExcerpt.cpp
)
