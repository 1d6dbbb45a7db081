# The lot detail window of the schedule and its pen commands. The schedule screen links
# this target to open the window.
find_package(Qt6 REQUIRED COMPONENTS Core)
add_library(zentro_schedule_detail STATIC
  ${CMAKE_CURRENT_LIST_DIR}/LoteDetalheSql.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LoteDetalhePens.cpp
)
target_include_directories(zentro_schedule_detail PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(zentro_schedule_detail
  PUBLIC zentro_schedule zentro_session zentro_ui Qt6::Core)
