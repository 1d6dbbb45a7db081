# The lot detail window of the schedule and its pen commands. The schedule screen links
# this target to open the window.
if(NOT TARGET zentro_framework)
  return()
endif()
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_library(zentro_schedule_detail STATIC
  ${CMAKE_CURRENT_LIST_DIR}/LoteDetalheSql.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoteDetalhePens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoteDetalheGridColumns.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoteDetalheGridDelegate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/C_AlteraEscalaAbateDetalhe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/U_AlteraEscalaAbateDetalhe.cpp
)
set_target_properties(zentro_schedule_detail PROPERTIES AUTOMOC ON)
target_include_directories(zentro_schedule_detail PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(zentro_schedule_detail
  PUBLIC zentro_schedule zentro_framework zentro_session zentro_ui Qt6::Widgets)
