# The schedule screen: layout, behaviour, banded grid, colours and totals. The library
# links this target when it exists.
if(NOT TARGET zentro_framework)
  return()
endif()
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_library(zentro_schedule_screen STATIC
  ${CMAKE_CURRENT_LIST_DIR}/C_AlteraEscalaAbate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/U_AlteraEscalaAbate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EscalaAbateScreenFactory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EscalaBandedHeader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EscalaCellDelegate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EscalaColourRule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EscalaGridColumns.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EscalaTotalsPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/U_SelTipoEscalaAbate.cpp
)
set_target_properties(zentro_schedule_screen PROPERTIES AUTOMOC ON)
target_include_directories(zentro_schedule_screen PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(zentro_schedule_screen
  PUBLIC zentro_schedule zentro_schedule_reports zentro_schedule_detail zentro_framework zentro_session zentro_ui Qt6::Widgets)
