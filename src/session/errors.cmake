# The error window and the accounting-inconsistency list.
target_sources(zentro_session PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ErrorWindowClipboardText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ErrorWindowInconsistencyLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ErrorWindowLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ErrorWindowWording.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InconsistencyReport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/U_Erro.cpp
  ${CMAKE_CURRENT_LIST_DIR}/U_ProcessarContabilizacaoInconsistencia.cpp
)
