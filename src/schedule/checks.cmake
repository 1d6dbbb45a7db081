# The checks before a lot of the schedule is stored.
target_sources(zentro_schedule PRIVATE ${CMAKE_CURRENT_LIST_DIR}/VerificacoesGravacaoLote.cpp)
target_link_libraries(zentro_schedule PUBLIC zentro_session zentro_ui)
