# The monitoring request and the export of a day's schedule: commands the screen and the
# command line share.
target_sources(zentro_schedule PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SolicitacaoMonitoramento.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AvisoMonitoramento.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ExportacaoEscala.cpp
)
target_link_libraries(zentro_schedule PUBLIC zentro_niceplanet)
