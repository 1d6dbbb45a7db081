# The record detail base and its parts.
target_sources(zentro_framework PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/C_DetailGrid5.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DetailDataEdit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DetailReadOnly.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DetailRights.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DetailSave.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveConflicts.cpp
)
