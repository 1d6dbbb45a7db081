# Closing and reopening a day's schedule: the command the screen and the command line share.
target_sources(zentro_schedule PRIVATE ${CMAKE_CURRENT_LIST_DIR}/FechamentoEscala.cpp)
