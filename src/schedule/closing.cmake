# Closing and reopening a day's schedule: the command the screen and the command line share,
# and the outside-service clients it talks to.
target_sources(zentro_schedule PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FechamentoEscala.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CorvaneEscala.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EcoTraceEscala.cpp
)
# The conflict messages a write meets when another workstation is in its way.
target_link_libraries(zentro_schedule PUBLIC zentro_corvane zentro_ecotrace zentro_framework)
