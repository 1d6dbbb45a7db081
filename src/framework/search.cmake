# The global search dialogs, part of the framework library.
target_sources(zentro_framework PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PesquisaSql.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PesquisaQuery.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PesquisaDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PesquisaReportDelegate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/C_PesquisaGlobal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/C_PesquisaGlobal2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/C_PesquisaGlobal5.cpp
  ${CMAKE_CURRENT_LIST_DIR}/C_PesquisaGlobal5Report.cpp
)
