# The schedule's reports: datasets, layout choice and the listings, without windows, so
# the screen and zentro-cli print the same pages.
if(NOT TARGET zentro_report)
  return()
endif()
add_library(zentro_schedule_reports STATIC
  ${CMAKE_CURRENT_LIST_DIR}/EscalaComunicadoReport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EscalaComunicadoSql.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EscalaComunicados.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EscalaLayoutChoice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EscalaLayoutFSql.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EscalaListagemLayoutF.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EscalaListagens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EscalaListagensLayoutsCD.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EscalaListingReport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EscalaLogotipos.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EscalaReportDatasets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EscalaReportListasLote.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EscalaReportSql.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EscalaReportSqlPrevisaoLote.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EscalaReportSqlRecebimentoD.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImprimeEscala.cpp
)
target_include_directories(zentro_schedule_reports PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(zentro_schedule_reports PUBLIC zentro_schedule zentro_report zentro_session)
